/*
 * Lays children out in one line, as a row or a column depending on vertical_. Each axis is either
 * along the line, where sizes and spacing add up, or across it, where the largest child decides.
 * CalculateLayoutInput collects the children and stores the totals; SetLayout then shares the
 * rect's real size out using those totals, so it must run after it for the same axis. Both take
 * child sizes from ChildSizes, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/layout_linear_group.h"

#include <algorithm>

namespace engine {

void LinearLayoutGroup::Describe(TypeInfo<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing_)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth_)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight_)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth_)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight_)
        .Field("reverseArrangement", &LinearLayoutGroup::reverseArrangement_);
}

LayoutSizes LinearLayoutGroup::ChildSizes(Node* child, int axis) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    LayoutSizes sizes;
    if (control) {
        sizes = NodeLayoutSizes(child, axis);
    } else {
        // A child the group does not size takes the room it already has.
        sizes.min = sizes.preferred = child->Rect()->Size()[axis];
    }
    // Raises the share to at least 1 and keeps a larger one, so a child asking for 2 still gets
    // twice the spare room of its neighbours.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayoutInput(int axis) {
    CollectChildren(reverseArrangement_);
    const float padding = padding_.Along(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // Across the row (heights of a horizontal group) the tallest child counts; along it, all add up.
    const bool across = vertical_ != (axis == 1);
    for (Node* child : children_) {
        LayoutSizes sizes = ChildSizes(child, axis);
        if (across) {
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, the last included. Three children of 50 with
    // spacing 10 and padding 20 come to 20 + 180 - 10 = 190.
    if (!across && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void LinearLayoutGroup::SetLayout(int axis) {
    const float size = RectSize()[axis];
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);

    if (across) {
        const float inner = size - padding_.Along(axis);
        for (Node* child : children_) {
            LayoutSizes sizes = ChildSizes(child, axis);
            // With size 100 and padding 10 in all, inner is 90: a child preferring 40 gets 40, or
            // 90 if it is flexible, and one with a minimum of 95 gets 95 and runs into the
            // padding.
            float room = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = StartOffset(axis, room);
            if (control) {
                SetChildAlongAxis(child, axis, start, room);
            } else {
                // The child keeps its size and is aligned inside its room: 40 in a room of 90,
                // centred, moves by 25.
                float offset = (room - child->Rect()->Size()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offset);
            }
        }
        return;
    }

    float position = axis == 0 ? padding_.left : padding_.top;
    float flexibleShare = 0;
    const float surplus = size - PreferredSize(axis);
    // Spare room moves the whole line by the alignment when no child is flexible; otherwise it is
    // split per unit of flexibility. The padding is taken off because StartOffset adds it again.
    if (surplus > 0) {
        if (FlexibleSize(axis) == 0)
            position = StartOffset(axis, PreferredSize(axis) - padding_.Along(axis));
        else
            flexibleShare = surplus / FlexibleSize(axis);
    }
    // Between the minimum and the preferred total the children grow together.
    float towardPreferred = 0;
    // Equal totals would divide by zero. They also mean each child's minimum equals its preferred
    // size, so 0 gives the right result.
    if (MinSize(axis) != PreferredSize(axis))
        towardPreferred =
            std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.f, 1.f);
    for (Node* child : children_) {
        LayoutSizes sizes = ChildSizes(child, axis);
        // Two children with minimum 50 and preferred 100 get 75 each in 150. In 260 with flexible
        // 1 and 2, the surplus of 60 gives 20 per unit, so they get 120 and 140. Below the total
        // minimum they keep their minimums and overflow.
        float childSize =
            sizes.min + (sizes.preferred - sizes.min) * towardPreferred + sizes.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float offset = (childSize - child->Rect()->Size()[axis]) * alignment;
            SetChildAlongAxis(child, axis, position + offset);
        }
        // Advances by the computed slot, not the child's own size, so an uncontrolled child keeps
        // the spare room around it.
        position += childSize + spacing_;
    }
}

}  // namespace engine
