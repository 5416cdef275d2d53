#pragma once
// Shows children of a node by one integer: the child at the index, or the first index children
// (a count of stars or pips), or all but the first index children.
//
//   {"name": "stars", "UISwitchChild": {"mode": 1, "action": 3}, "children": [...]}
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui_kit/switch/ui_index.h"

namespace KluvUI {

/// Shared by the switch and its abstract twin: which children count as on for a value.
enum class SwitchMode {
    SELECT_ONE = 0,
    DISPLAY_COUNT = 1,
    HIDE_COUNT = 2,
};

class UISwitchChild : public engine::Component, public IUIIndex {
public:
    static constexpr std::string_view kTypeName = "UISwitchChild";
    using MODE = SwitchMode;
    /// How on and off show on a child.
    enum class ACTION {
        OBJECT_ACTIVE = 0,
        FRAME_INDEX = 1,  // the child's UIFrameIndex at 1 or 0
        COLOR_INDEX = 2,  // the child's UIColorIndex at 1 or 0
        SCALE_ZERO = 3,   // scale 1 or 0
    };

    /// Whose children are switched; the own node when left empty.
    engine::Ref<engine::Node> parent;
    MODE mode = MODE::SELECT_ONE;
    ACTION action = ACTION::OBJECT_ACTIVE;
    int _index = 0;
    /// Count children from the last one.
    bool isReverse = false;

    static void Describe(engine::TypeInfo<UISwitchChild>& type);

    int Index() const override { return _index; }
    /// Clamps, writes every child, then stores the value.
    void SetIndex(int value) override;
    /// The number of children of `parent`.
    int GetMaxIndex() const;
    /// The world position of the child at i (counted from the end when reversed), or 0.
    glm::vec3 GetChildPosition(int i) const;
    /// The child whose sibling position is the current index (one less for a count), or null.
    engine::Node* GetCurrentChild() const;
    /// The first active child, or null.
    engine::Node* GetActiveChild() const;

    void Wake() override;

private:
    void Apply(engine::Node* child, bool on) const;
};

/// The switch for subclasses that show on and off their own way.
class UISwitchBase : public engine::Component {
public:
    using MODE = SwitchMode;

    engine::Ref<engine::Node> parent;
    MODE mode = MODE::SELECT_ONE;
    int _index = 0;
    bool isReverse = false;

    static void Describe(engine::TypeInfo<UISwitchBase>& type);

    int Index() const { return _index; }
    void SetIndex(int value);
    int GetMaxIndex() const;

    void Wake() override;

protected:
    virtual void UpdateChild(engine::Node* child, bool on) = 0;
};

namespace detail {
/// Runs `apply` for every child of `parent` with its on flag for the value; returns the value as
/// clamped for the mode.
template <class Apply>
int SwitchChildren(engine::Node* parent, SwitchMode mode, bool reverse, int value, Apply&& apply) {
    const size_t count = parent ? parent->ChildCount() : 0;
    const int upper = mode == SwitchMode::SELECT_ONE ? static_cast<int>(count) - 1 : static_cast<int>(count);
    value = value < 0 || upper < 0 ? 0 : (value > upper ? upper : value);
    for (size_t k = 0; k < count; ++k) {
        engine::Node* child = parent->GetChild(reverse ? count - 1 - k : k);
        const int pos = static_cast<int>(k);
        const bool on = mode == SwitchMode::SELECT_ONE      ? pos == value
                        : mode == SwitchMode::DISPLAY_COUNT ? pos < value
                                                            : pos >= value;
        apply(child, on);
    }
    return value;
}
}  // namespace detail

}  // namespace KluvUI
