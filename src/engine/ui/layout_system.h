#pragma once
// The layout phase of the UI: root canvases take the screen's size, then every subtree whose
// layout became dirty is laid out again, widths first and heights second, sizes flowing up from
// children to parents and positions down.
#include <cstdint>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace engine {

class Canvas;

/// Layout groups and fitters: components that set sizes and positions of rects.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    /// Sets what it controls along one axis (0: x, 1: y); heights are set after all widths.
    virtual void SetLayout(int axis) = 0;
    /// True for fitters, which size their own node and run before the node's group places its
    /// children.
    virtual bool ControlsSelf() const = 0;
    /// Summarises what it depends on but is not told about (its rect's size, the activity of its
    /// children), so that a change found between frames lays it out again.
    virtual uint64_t Signature() const = 0;
};

class UiLayoutSystem : public EngineSystem {
public:
    /// The layout system of the running engine, made and registered on first use.
    static UiLayoutSystem& Get();
    /// The running engine's layout system, or null when none was made.
    static UiLayoutSystem* Current();

    /// The layout root above `node` (the highest node whose size its parent's group decides) is
    /// laid out again at the next layout phase.
    void MarkDirty(Node* node);
    void AddController(LayoutController* controller, Node* node);
    void RemoveController(LayoutController* controller);
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    void Layout() override { LayoutNow(); }
    /// The layout phase at once, for code that needs settled sizes before the frame's own pass.
    void LayoutNow();
    void Shutdown() override;

    /// Subtrees laid out since the system was made: lets tests see that nothing is redone.
    int64_t PassCount() const { return passes_; }

private:
    struct Controlled {
        LayoutController* controller;
        Ref<Node> node;
        uint64_t signature;
    };
    void RunPass(Node* root);

    std::vector<Ref<Node>> dirty_;
    std::vector<Controlled> controllers_;
    std::vector<Canvas*> canvases_;
    int64_t passes_ = 0;
};

}  // namespace engine
