/*
 * Moves a content rect inside a view by drag, wheel, scrollbar or code, and tells listeners when
 * the normalized position changes. Input handlers move the content at once; LateUpdate then
 * applies inertia or the pull back to the edge, measures drag speed and refreshes the scrollbars.
 * View and content bounds are both taken in the space of the content's parent, so their
 * differences can be added to the anchored position. CalculateOffset is the shared measure of how
 * far the content is out of its limits.
 */
#include "engine/ui/scroll_rect.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace engine {
namespace {

/// How far a content pulled `overStretch` past its bounds shows as moved: less and less the
/// further it goes, so the edge feels like rubber.
float RubberDelta(float overStretch, float viewSize) {
    // Without a view size there is nothing to scale by or divide by, so the pull passes unchanged.
    if (viewSize <= 0) return overStretch;
    // In a view of 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5. The result nears
    // the view size but does not reach it, and keeps the sign of the pull.
    return (1.f - 1.f / (std::abs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

Rect2 BoundsOf(const std::array<glm::vec3, 4>& corners, const Node* space) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        // Corners are converted one by one, so a turned rect gives the upright box around it. With
        // no space given, world coordinates are used.
        glm::vec2 p = space ? glm::vec2(space->InverseTransformPoint(corner)) : glm::vec2(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Moves current toward target like a critically damped spring and returns the new value. speed is
// both input and output: the caller has to keep it between frames, or the motion starts from rest
// each time.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for positive x, so a long frame cannot make
    // the motion grow.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        // Going from 0 to 10, an output of 12 becomes 10. Clearing speed as well keeps the next
        // call from carrying on past the target.
        output = target;
        speed = 0;
    }
    return output;
}

void ScrollRect::Describe(TypeInfo<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

Node* ScrollRect::ViewNode() const {
    if (Node* view = viewport.Get()) return view;
    return GetNode();
}

Rect2 ScrollRect::ViewBounds() const {
    Node* view = ViewNode();
    Node* c = content.Get();
    if (!view || !view->Rect()) return {};
    return BoundsOf(view->Rect()->WorldCorners(), c ? c->Parent() : nullptr);
}

Rect2 ScrollRect::ContentBounds() const {
    Node* c = content.Get();
    if (!c || !c->Rect()) return {};
    return BoundsOf(c->Rect()->WorldCorners(), c->Parent());
}

// Content smaller than the view is treated as filling it, grown around its pivot, so that it
// rests at the pivot's side (the top of a list pivoted at its top) instead of anywhere.
Rect2 ScrollRect::PaddedContentBounds() const {
    Rect2 bounds = ContentBounds();
    Rect2 view = ViewBounds();
    Node* c = content.Get();
    glm::vec2 pivot = c && c->Rect() ? c->Rect()->Pivot() : glm::vec2(0.5f);
    float* pos[2] = {&bounds.x, &bounds.y};
    float* size[2] = {&bounds.width, &bounds.height};
    const float viewSize[2] = {view.width, view.height};
    for (int axis = 0; axis < 2; ++axis) {
        // A content 60 high with its pivot at the top (1), in a view 100 high, misses 40: its
        // bottom moves down by 40 and its top stays. With pivot 0 the top would move up instead.
        float missing = viewSize[axis] - *size[axis];
        if (missing <= 0) continue;
        *pos[axis] -= missing * pivot[axis];
        *size[axis] = viewSize[axis];
    }
    return bounds;
}

// Returns the correction that brings the content back to its limits after a move by delta, or zero
// while it covers the view. With a view from 0 to 100 and bounds from -150 to 50, a delta of 0
// gives 50. Axes that are switched off are not corrected.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect2 view = ViewBounds();
    Rect2 bounds = PaddedContentBounds();
    glm::vec2 lo = bounds.Min() + delta, hi = bounds.Max() + delta;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // One edge at most can fall short, since the padded bounds are at least as large as the
        // view; hence the else.
        if (lo[axis] > view.Min()[axis])
            offset[axis] = view.Min()[axis] - lo[axis];
        else if (hi[axis] < view.Max()[axis])
            offset[axis] = view.Max()[axis] - hi[axis];
    }
    return offset;
}

// 0 is the left or bottom end and 1 the right or top. With a view from 0 to 100 and content from
// -50 to 250, hidden is 200 and along is 50, which gives 0.25.
glm::vec2 ScrollRect::NormalizedPosition() const {
    glm::vec2 result(0.f);
    if (!content) return result;
    Rect2 view = ViewBounds();
    Rect2 bounds = PaddedContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = (axis == 0 ? bounds.width - view.width : bounds.height - view.height);
        float along = view.Min()[axis] - bounds.Min()[axis];
        // Content that fits leaves no range to divide by, so the result is just one end or the
        // other.
        if (hidden <= 0.001f)
            result[axis] = along > 0.001f ? 1.f : 0.f;
        else
            result[axis] = along / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Node* c = content.Get();
    if (!c || !c->Rect() || axis < 0 || axis > 1) return;
    Rect2 view = ViewBounds();
    Rect2 bounds = PaddedContentBounds();
    float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    // Reverses NormalizedPosition: with the view starting at 0 and 200 hidden, a value of 0.25
    // puts the content's low edge at -50. The value is not clamped here; the movement limits act
    // later, in LateUpdate.
    float wantedMin = view.Min()[axis] - value * std::max(0.f, hidden);
    float move = wantedMin - bounds.Min()[axis];
    if (std::abs(move) < 0.0001f) return;
    glm::vec2 anchored = c->Rect()->AnchoredPosition();
    anchored[axis] += move;
    // Set from code: the axis switches do not apply, and the flow stops.
    c->Rect()->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
    NotifyIfMoved();
}

// Drags, the wheel and inertia all move the content through here. A switched-off axis keeps its
// present coordinate, and an unchanged position returns before anyone is notified.
void ScrollRect::SetContentPosition(glm::vec2 anchored) {
    Node* c = content.Get();
    if (!c || !c->Rect()) return;
    glm::vec2 now = c->Rect()->AnchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored == now) return;
    c->Rect()->SetAnchoredPosition(anchored);
    NotifyIfMoved();
}

glm::vec2 ScrollRect::PointerInContentParent(glm::vec2 screenPoint) const {
    Node* c = content.Get();
    Node* parent = c ? c->Parent() : nullptr;
    return parent ? ScreenToLocal(parent, screenPoint) : screenPoint;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
    // A finger laid on a moving list stops it.
    velocity_ = glm::vec2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    Node* c = content.Get();
    if (!c || !c->Rect()) return;
    dragging_ = true;
    // From where the finger came down, so the content stays under it across the drag threshold.
    pointerStart_ = PointerInContentParent(event.pressPosition);
    contentStart_ = c->Rect()->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    Node* c = content.Get();
    if (!dragging_ || !c || !c->Rect()) return;
    // Worked out from the start of the drag, not step by step, so a pull past an edge is undone
    // exactly when the pointer comes back.
    glm::vec2 position = contentStart_ + (PointerInContentParent(event.position) - pointerStart_);
    glm::vec2 offset = CalculateOffset(position - c->Rect()->AnchoredPosition());
    // This puts the content at its limit; an elastic view then adds back a damped share of the
    // pull. offset points inward, hence the minus below: 100 past the edge in a view of 100 gives
    // offset -100, and the content shows about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect2 view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
    Node* c = content.Get();
    if (!c || !c->Rect()) return;
    glm::vec2 wheel = event.scrollDelta;
    // A list that scrolls one way takes either wheel axis, whichever turned more.
    if (vertical && !horizontal && std::abs(wheel.x) > std::abs(wheel.y)) wheel = {0, wheel.x};
    if (horizontal && !vertical && std::abs(wheel.y) > std::abs(wheel.x)) wheel = {wheel.y, 0};
    // Turning the wheel away shows what lies above (or to the left): the content moves down.
    glm::vec2 now = c->Rect()->AnchoredPosition();
    glm::vec2 position = now - wheel * scrollSensitivity;
    // Elastic content may go past its end here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - now);
    velocity_ = glm::vec2(0.f);
    SetContentPosition(position);
}

void ScrollRect::OnEnable() {
    dragging_ = false;
    // previousPosition_ and reported_ start from the present state, so that enabling the view does
    // not itself count as movement.
    if (Node* c = content.Get(); c && c->Rect()) previousPosition_ = c->Rect()->AnchoredPosition();
    reported_ = NormalizedPosition();
    WireScrollbars();
    UpdateScrollbars();
}

void ScrollRect::WireScrollbars() {
    // Bars may be set in code after the view is enabled: follow whichever are set now.
    Ref<ScrollRect> self(this);
    // This runs from LateUpdate too, so listeners are touched just when the field names another
    // bar. The old bar loses its listener first, or it would go on moving this content.
    if (listenedH_.Get() != horizontalScrollbar.Get()) {
        if (Scrollbar* old = listenedH_.Get()) old->onValueChanged.RemoveListener(listenerH_);
        listenedH_ = horizontalScrollbar;
        if (Scrollbar* bar = listenedH_.Get())
            listenerH_ = bar->onValueChanged.AddListener([self](float v) {
                if (self) self->SetNormalizedAxis(0, v);
            });
    }
    if (listenedV_.Get() != verticalScrollbar.Get()) {
        if (Scrollbar* old = listenedV_.Get()) old->onValueChanged.RemoveListener(listenerV_);
        listenedV_ = verticalScrollbar;
        if (Scrollbar* bar = listenedV_.Get())
            listenerV_ = bar->onValueChanged.AddListener([self](float v) {
                if (self) self->SetNormalizedAxis(1, v);
            });
    }
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = listenedH_.Get()) bar->onValueChanged.RemoveListener(listenerH_);
    if (Scrollbar* bar = listenedV_.Get()) bar->onValueChanged.RemoveListener(listenerV_);
    // Clearing the remembered bars makes WireScrollbars see a difference on the next enable and
    // listen again.
    listenedH_.Reset();
    listenedV_.Reset();
    dragging_ = false;
    velocity_ = glm::vec2(0.f);
}

void ScrollRect::LateUpdate() {
    Node* c = content.Get();
    if (!c || !c->Rect()) return;
    float dt = static_cast<float>(Engine::Current().GetTime().unscaledDeltaTime);
    // The drag speed below is divided by dt, so a frame in which no time passed is skipped.
    if (dt <= 0) return;
    glm::vec2 now = c->Rect()->AnchoredPosition();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.f));
    if (!dragging_ && (offset != glm::vec2(0.f) || velocity_ != glm::vec2(0.f))) {
        glm::vec2 position = now;
        const bool enabled[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!enabled[axis]) {
                velocity_[axis] = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // Out of bounds, the spring replaces inertia. It starts from the present speed, so
                // a flick can run on past the end before it turns back.
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(now[axis], now[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, and the power
                // makes that independent of frame rate: a rate of 0.25 over 0.5 seconds leaves
                // half.
                velocity_[axis] *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
                // Decay by a factor only nears zero, so a speed below 1 is cut to end the flow.
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tested on the planned position, before it is applied, so that listeners are not told
            // of a place past the end.
            glm::vec2 correction = CalculateOffset(position - now);
            position += correction;
            // Flow that ran into an end stops there.
            if (correction.x != 0) velocity_.x = 0;
            if (correction.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    // Read again, since the move above and the listeners it called may have changed the position.
    now = c->Rect()->AnchoredPosition();
    if (dragging_ && inertia) {
        // Blending keeps one uneven frame from deciding the speed of a flick on release. At dt
        // 0.02 the new measurement weighs 0.2; from 0.1 seconds up it replaces the old speed.
        glm::vec2 measured = (now - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, measured, std::min(1.f, dt * 10.f));
    }
    previousPosition_ = now;
    WireScrollbars();
    UpdateScrollbars();
    // Also catches changes that did not come through this class, such as a resized view or
    // content.
    NotifyIfMoved();
}

void ScrollRect::UpdateScrollbars() {
    if (!content) return;
    Rect2 view = ViewBounds();
    Rect2 bounds = PaddedContentBounds();
    glm::vec2 normalized = NormalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // The bar's size is the visible share: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(bounds.width > 0 ? std::clamp(view.width / bounds.width, 0.f, 1.f) : 1.f);
        // A set that notified would come back through SetNormalizedAxis, which clears the velocity
        // and could cut the flow short.
        bar->SetValueWithoutNotify(normalized.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(bounds.height > 0 ? std::clamp(view.height / bounds.height, 0.f, 1.f) : 1.f);
        bar->SetValueWithoutNotify(normalized.y);
    }
}

void ScrollRect::NotifyIfMoved() {
    glm::vec2 normalized = NormalizedPosition();
    if (glm::all(glm::lessThan(glm::abs(normalized - reported_), glm::vec2(1e-5f)))) return;
    // Stored before the call: a listener that moves the content comes back in here, and storing
    // afterwards would overwrite the newer position with this one.
    reported_ = normalized;
    onValueChanged.Invoke(normalized);
}

}  // namespace engine
