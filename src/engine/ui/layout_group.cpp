/*
 * Shared base of the groups that place children: it registers with the layout system, picks the
 * children that take part, stores the totals and writes child rects. Setters and child changes
 * mark the node dirty directly, while Signature lets the system notice changes nobody reports.
 * Derived groups call CollectChildren and SetTotals when calculating, then StartOffset and
 * SetChildAlongAxis when placing.
 */
#include "engine/ui/layout_group.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

// The result depends on the order of the values, so swapping two siblings changes the signature.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

}  // namespace

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
}

// The rect comes first because AddController takes a signature at once, and that reads the rect's
// size.
void LayoutGroup::OnEnable() {
    GetNode()->EnsureRect();
    UiLayoutSystem::Get().AddController(this, GetNode());
    // The parent's group may size itself from this one.
    MarkLayoutDirty(GetNode());
}

void LayoutGroup::OnDisable() {
    // The system holds a plain pointer to this group and calls it every layout phase, so it has to
    // be removed here. Current() avoids making a system just for that.
    if (auto* system = UiLayoutSystem::Current()) system->RemoveController(this);
    MarkLayoutDirty(GetNode());
}

void LayoutGroup::Changed() {
    // A setter on an inactive group just stores its value; OnEnable marks the node later.
    if (IsActiveAndEnabled()) MarkLayoutDirty(GetNode());
}

uint64_t LayoutGroup::Signature() const {
    const Node* node = GetNode();
    glm::vec2 size = RectSize();
    uint64_t hash = Mix(Mix(0, Bits(size.x)), Bits(size.y));
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        const Node* child = node->GetChild(i);
        hash = Mix(hash, reinterpret_cast<uintptr_t>(child));
        hash = Mix(hash, child->ActiveSelf() ? 1 : 2);
    }
    return hash;
}

void LayoutGroup::CollectChildren(bool reversed) {
    children_.clear();
    const Node* node = GetNode();
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        // Requiring a rect here is what lets the placing code use child->Rect() without a check.
        if (!child->IsAlive() || !child->ActiveInHierarchy() || !child->Rect() || IgnoresLayout(child))
            continue;
        children_.push_back(child);
    }
    if (reversed) std::reverse(children_.begin(), children_.end());
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

glm::vec2 LayoutGroup::RectSize() const {
    const RectTransform* rect = GetNode()->Rect();
    return rect ? rect->Size() : glm::vec2(0.f);
}

float LayoutGroup::AlignmentOnAxis(int axis) const { return AlignmentFractions(childAlignment_)[axis]; }

// Width 300, padding 10 left and 20 right, content 170: the surplus is 100, so centred content
// starts at 10 + 50 = 60. A negative surplus makes centred content spill over both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float required = requiredSpace + padding_.Along(axis);
    float surplus = RectSize()[axis] - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node* child, int axis, float position, float size) {
    RectTransform& rect = *child->Rect();
    // Writing unchanged values would still count as a move and make the child's mesh again.
    const float anchor = axis == 0 ? 0.f : 1.f;
    // Anchors go first: once both sit at one point, the size delta written below is the size
    // itself.
    glm::vec2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax();
    if (anchorMin[axis] != anchor || anchorMax[axis] != anchor) {
        anchorMin[axis] = anchorMax[axis] = anchor;
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
    }
    if (size >= 0) {
        glm::vec2 delta = rect.SizeDelta();
        if (delta[axis] != size) {
            delta[axis] = size;
            rect.SetSizeDelta(delta);
        }
    } else {
        size = rect.Size()[axis];
    }
    const float pivot = rect.Pivot()[axis];
    glm::vec2 anchored = rect.AnchoredPosition();
    // Positions count down from the top but y grows upward, hence the signs. Position 20, size 100
    // and pivot 0.5 give 70 on x and -70 on y.
    float wanted = axis == 0 ? position + size * pivot : -position - size * (1.f - pivot);
    if (anchored[axis] != wanted) {
        anchored[axis] = wanted;
        rect.SetAnchoredPosition(anchored);
    }
}

}  // namespace engine
