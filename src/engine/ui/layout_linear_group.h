#pragma once
// Rows and columns: children side by side (HorizontalLayoutGroup) or one above the other
// (VerticalLayoutGroup), with spacing between them.
#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    void SetSpacing(float spacing) { spacing_ = spacing, Changed(); }
    /// When on, the group sets the children's widths (heights) from their layout sizes; when
    /// off it only places them and they keep their own sizes.
    void SetChildControlWidth(bool on) { childControlWidth_ = on, Changed(); }
    void SetChildControlHeight(bool on) { childControlHeight_ = on, Changed(); }
    /// When on, every child counts as flexible, so spare room is shared out among them.
    void SetChildForceExpandWidth(bool on) { childForceExpandWidth_ = on, Changed(); }
    void SetChildForceExpandHeight(bool on) { childForceExpandHeight_ = on, Changed(); }
    /// Lays the children out from the last to the first.
    void SetReverseArrangement(bool on) { reverseArrangement_ = on, Changed(); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    static void Describe(TypeInfo<LinearLayoutGroup>& type);

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(Node* child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool childControlWidth_ = false, childControlHeight_ = false;
    bool childForceExpandWidth_ = false, childForceExpandHeight_ = false;
    bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    static void Describe(TypeInfo<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    static void Describe(TypeInfo<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

}  // namespace engine
