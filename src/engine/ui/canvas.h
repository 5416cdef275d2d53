#pragma once
// A canvas: the root of a UI tree drawn over the screen after the cameras.
//
// On a root canvas world and screen coordinates coincide: a UI node's world position is in the
// game screen's pixels, origin bottom-left. The canvas's rect is the whole screen (divided by the
// CanvasScaler's factor, its node scaled by that factor) and its node sits at the screen's centre.
//
// A canvas draws its tree depth first in sibling order, so later siblings cover earlier ones. A
// canvas inside another one is part of it, unless it overrides sorting: then it draws itself in
// its own sorting order and its parent skips it.
#include <cstdint>

#include "engine/render/scene_drawing.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic;
class RenderSystem;
struct GraphicDrawState;

class Canvas : public Component, public CanvasDrawable {
public:
    /// Canvases drawn in increasing order; equal ones in the order they were enabled.
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    /// No enabled canvas above it.
    bool IsRootCanvas() const;
    /// Draws itself: a root canvas, or a nested one that overrides sorting.
    bool DrawsItself() const { return IsRootCanvas() || overrideSorting_; }
    /// The topmost canvas of its tree (itself for a root).
    Canvas* RootCanvas();
    /// UI pixels per screen pixel are 1 / ScaleFactor(); set by a CanvasScaler on the node.
    float ScaleFactor() const { return scaleFactor_; }

    /// The game screen in pixels: the render system's, or 1080 x 1920 when nothing draws.
    static glm::vec2 ScreenSize();

    /// A root canvas takes the screen's size and centre (the layout phase calls it every frame).
    void RefreshPlacement();
    /// Gives every graphic it draws its place in the front-to-back order, unless already done
    /// this frame with the same set of graphics.
    void EnsureDrawOrder();
    /// Front-to-back order of this canvas among the others, in the top bits of a draw order.
    long long OrderBase() const;

    Node* DrawNode() const override { return GetNode(); }
    void SubmitCanvas(DrawContext& context) override;

    /// Bumped when a graphic or canvas comes or goes, so cached draw orders are made again.
    static void StructureChanged();

    static void Describe(TypeInfo<Canvas>& type);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateRegistration(bool allowed = true);
    void Walk(Node* node, const GraphicDrawState& state, DrawContext* context, long long& next);

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
    bool registered_ = false;
    RenderSystem* registeredWith_ = nullptr;
    uint64_t enableSequence_ = 0;
    int64_t orderFrame_ = -1;
    uint64_t orderStructure_ = 0;
};

}  // namespace engine
