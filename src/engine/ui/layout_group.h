#pragma once
// The common part of the groups that place their children: padding, alignment, the children that
// take part, and placing one child along one axis.
#include <array>
#include <vector>

#include "engine/ui/layout_alignment.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_system.h"

namespace engine {

/// Room kept free inside a group's rect, in UI pixels.
struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    bool operator==(const RectPadding&) const = default;

    static void Describe(TypeInfo<RectPadding>& type) {
        type.Field("left", &RectPadding::left)
            .Field("right", &RectPadding::right)
            .Field("top", &RectPadding::top)
            .Field("bottom", &RectPadding::bottom);
    }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    void SetPadding(const RectPadding& padding) { padding_ = padding, Changed(); }
    void SetChildAlignment(Alignment alignment) { childAlignment_ = alignment, Changed(); }

    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

    bool ControlsSelf() const override { return false; }
    uint64_t Signature() const override;

    static void Describe(TypeInfo<LayoutGroup>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { Changed(); }
    void Changed();

    /// Gathers the children that take part, in sibling order (reversed when asked).
    void CollectChildren(bool reversed = false);
    void SetTotals(int axis, float min, float preferred, float flexible);
    /// Where content `requiredSpace` wide (padding excluded) starts so that it sits by the
    /// alignment, measured from the left or from the top.
    float StartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    glm::vec2 RectSize() const;
    /// Places a child at `position` from the group's left or top edge; a size of zero or more also
    /// sets its size. The child is anchored to the top-left corner along that axis.
    static void SetChildAlongAxis(Node* child, int axis, float position, float size = -1);

    RectPadding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    std::vector<Node*> children_;

private:
    std::array<float, 2> totalMin_{}, totalPreferred_{}, totalFlexible_{};
};

}  // namespace engine
