#pragma once
// The placement of a UI node inside its parent's rectangle.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string_view>

namespace engine {

class Node;

struct Rect2 {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

/// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one. The
/// anchored position is the pivot's offset from the anchor reference point, and the node's
/// local position follows from it whenever the parent's size changes.
class RectTransform {
public:
    explicit RectTransform(Node* owner) : owner_(owner) {}

    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v, Changed(); }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v, Changed(); }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v) { pivot_ = v, Changed(); }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v, Changed(); }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v, Changed(); }
    float Depth() const { return depth_; }
    void SetDepth(float z) { depth_ = z, Changed(); }

    /// The size of the rectangle: the anchored span of the parent plus the size delta.
    glm::vec2 Size() const;
    /// Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSize(int axis, float size);
    void SetSize(glm::vec2 size) { SetSize(0, size.x), SetSize(1, size.y); }
    /// The rectangle in the node's own space (the pivot at the origin).
    Rect2 LocalRect() const;
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The rectangle of the parent in the parent's space; the root's own size when there is none.
    Rect2 ParentRect() const;
    /// The local position the anchors and anchored position give.
    glm::vec3 LocalPositionFromAnchors() const;
    /// Sets the anchored position so that the node sits at this local position.
    void SetLocalPositionThroughAnchors(const glm::vec3& local);

    /// Named anchor presets: "center", "top-left", "top", "top-right", "left", "right",
    /// "bottom-left", "bottom", "bottom-right", "stretch", "stretch-top", "stretch-bottom",
    /// "stretch-left", "stretch-right", "stretch-horizontal", "stretch-vertical". False when unknown.
    bool SetAnchorPreset(std::string_view preset);

private:
    void Changed();
    Node* owner_;
    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.f}, sizeDelta_{100.f, 100.f};
    float depth_ = 0;
};

}  // namespace engine
