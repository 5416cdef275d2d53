#pragma once
// Settings shared by a whole subtree of UI: its opacity, whether it takes input, and whether the
// pointer can hit anything in it.
#include "engine/scene/node.h"
#include "engine/tween/targets.h"

namespace engine {

class CanvasGroup : public Component, public AlphaTarget {
public:
    /// Multiplies the alpha of every graphic on this node and below.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Controls below take no input when off (the controls ask CanvasGroup::AllowsInteraction).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// When off, the pointer passes through every graphic below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// Groups above this one have no say below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    float TweenAlpha() const override { return alpha_; }
    void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }

    /// False when an enabled group at or above `node` is not interactable.
    static bool AllowsInteraction(const Node* node);
    /// False when an enabled group at or above `node` does not block raycasts.
    static bool AllowsRaycasts(const Node* node);

    static void Describe(TypeInfo<CanvasGroup>& type);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
