/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position, and
 * back. The results are not stored: sizes are worked out on request by climbing through the
 * parents' rects. Setters end in Changed, which marks the owner and its descendants dirty, so
 * their world matrices pick up the new layout at the next read.
 */
#include "engine/scene/rect_transform.h"

#include <glm/glm.hpp>

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace engine {

void RectTransform::Changed() { owner_->MarkTransformDirty(); }

Rect2 RectTransform::ParentRect() const {
    Node* parent = owner_->Parent();
    if (parent && parent->Rect()) return parent->Rect()->LocalRect();
    // A zero rect puts the anchor reference at the origin, so the anchored position is then the
    // local position itself.
    return {0, 0, 0, 0};
}

glm::vec2 RectTransform::Size() const {
    Node* parent = owner_->Parent();
    if (!parent || !parent->Rect()) return sizeDelta_;
    glm::vec2 parentSize = parent->Rect()->Size();
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(int axis, float size) {
    Node* parent = owner_->Parent();
    float span = 0;
    if (parent && parent->Rect()) span = parent->Rect()->Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    // Inverse of Size: for 500 in a parent 800 wide with anchors 0.25 and 0.75, the span is 400
    // and the delta becomes 100.
    sizeDelta_[axis] = size - span;
    Changed();
}

Rect2 RectTransform::LocalRect() const {
    glm::vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    Rect2 r = LocalRect();
    return {owner_->TransformPoint({r.x, r.y, 0}), owner_->TransformPoint({r.x, r.y + r.height, 0}),
            owner_->TransformPoint({r.x + r.width, r.y + r.height, 0}),
            owner_->TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec3 RectTransform::LocalPositionFromAnchors() const {
    Rect2 parent = ParentRect();
    glm::vec2 parentSize{parent.width, parent.height};
    // The pivot picks the point between the anchors. In an 800 x 600 parent with a centred pivot,
    // Min is (-400, -300), so anchors at (1, 1) give (400, 300).
    glm::vec2 reference = parent.Min() + parentSize * glm::mix(anchorMin_, anchorMax_, pivot_);
    return {reference + anchoredPosition_, depth_};
}

void RectTransform::SetLocalPositionThroughAnchors(const glm::vec3& local) {
    Rect2 parent = ParentRect();
    glm::vec2 parentSize{parent.width, parent.height};
    glm::vec2 reference = parent.Min() + parentSize * glm::mix(anchorMin_, anchorMax_, pivot_);
    anchoredPosition_ = glm::vec2(local) - reference;
    depth_ = local.z;
    Changed();
}

bool RectTransform::SetAnchorPreset(std::string_view preset) {
    struct Anchors {
        glm::vec2 min, max;
    };
    static const std::map<std::string, Anchors, std::less<>> kPresets = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top-left", {{0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
        {"stretch-horizontal", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-vertical", {{0.5f, 0}, {0.5f, 1}}},
    };
    auto it = kPresets.find(preset);
    if (it == kPresets.end()) return false;
    // Only the anchors change, so the node may move or resize: a delta of 100 under "stretch" in a
    // parent 800 wide gives a width of 900.
    anchorMin_ = it->second.min;
    anchorMax_ = it->second.max;
    Changed();
    return true;
}

}  // namespace engine
