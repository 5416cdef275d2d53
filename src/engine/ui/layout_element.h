#pragma once
// What a UI node tells the layout about its size (minimum, preferred, flexible share), and the
// component that overrides it.
#include "engine/scene/node.h"

namespace engine {

/// Implemented by components that know how big their node wants to be: images (their sprite),
/// labels (their text), layout groups (their children) and LayoutElement. Axis 0 is the width,
/// 1 the height. A negative value means "no opinion".
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called children first before the sizes of that axis are read; only groups need it.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    /// Where two sources on one node disagree, the higher priority wins.
    virtual int LayoutPriority() const { return 0; }
};

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

/// Combines every enabled source on a node: for each property the highest-priority source with
/// an opinion wins, ties going to the larger value. Preferred is never below min.
LayoutSizes NodeLayoutSizes(const Node* node, int axis);
/// True when a LayoutElement on the node asks to be left out of its parent's layout.
bool IgnoresLayout(const Node* node);
/// Asks the layout system to lay this node's layout root out again at the next layout phase.
void MarkLayoutDirty(Node* node);

/// Overrides the sizes a node reports to its parent's layout group, or takes it out of the layout.
class LayoutElement : public Component, public LayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore, Changed(); }
    void SetPreferredHeight(float v) { preferredHeight_ = v, Changed(); }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v, Changed(); }

    float MinSize(int axis) const override { return axis == 0 ? minWidth_ : minHeight_; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }
    int LayoutPriority() const override { return 1; }

    static void Describe(TypeInfo<LayoutElement>& type);

private:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void Changed();

    bool ignoreLayout_ = false;
    // -1: leave the size to the node's other components.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine
