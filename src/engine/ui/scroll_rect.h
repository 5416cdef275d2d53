#pragma once
// A viewport over larger content that the player drags or flings, with bounds that hold the
// content firmly, elastically, or not at all.
#include <glm/vec2.hpp>

#include "engine/scene/event.h"
#include "engine/scene/named_enum_codec.h"
#include "engine/ui/scrollbar.h"

namespace engine {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static constexpr std::string_view kTypeName = "ScrollRect";
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// What moves: a rect under the viewport (its anchored position is what scrolling changes).
    Ref<Node> content;
    /// The window onto the content; unset means this node.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds an elastic content takes to spring back inside the bounds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a flung content keeps after one second.
    float decelerationRate = 0.135f;
    /// Screen pixels a wheel step scrolls.
    float scrollSensitivity = 40.f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<glm::vec2> onValueChanged;

    static void Describe(TypeInfo<ScrollRect>& type);

    /// 0 shows the left or bottom end of the content, 1 the right or top end.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }
    void SetNormalizedAxis(int axis, float value);

    /// Pixels a second of the content's flow (in its parent's space).
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.f); }
    bool IsDragging() const { return dragging_; }

    /// The viewport and the content as rectangles in the content's parent space.
    Rect2 ViewBounds() const;
    Rect2 ContentBounds() const;
    Node* ViewNode() const;
    /// Moves the content to this anchored position, along the scrolling axes only.
    void SetContentPosition(glm::vec2 anchored);

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// How far the content, moved by `delta`, must move again to sit inside the bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    Rect2 PaddedContentBounds() const;
    glm::vec2 PointerInContentParent(glm::vec2 screenPoint) const;
    void WireScrollbars();
    void UpdateScrollbars();
    void NotifyIfMoved();

    bool dragging_ = false;
    glm::vec2 velocity_{0.f};
    glm::vec2 pointerStart_{0.f};
    glm::vec2 contentStart_{0.f};
    glm::vec2 previousPosition_{0.f};
    glm::vec2 reported_{-1.f};
    Ref<Scrollbar> listenedH_, listenedV_;
    Event<float>::ListenerId listenerH_ = 0, listenerV_ = 0;
};

TJ_NAMED_ENUM_CODEC(ScrollRect::MovementType, "unrestricted", "elastic", "clamped");

/// Moves `current` toward `target` like a critically damped spring taking about `smoothTime`
/// seconds; `speed` carries the motion from call to call.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt);

}  // namespace engine
