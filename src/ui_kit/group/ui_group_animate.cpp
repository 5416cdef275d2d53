/*
 * Turns one call into a staggered set of tweens over a node's direct children. PopStart stores
 * each child's pose in _cacheDic and hides the child, then AnimateEnter shows it again, puts it at
 * its starting look and tweens it to the stored pose. AnimateExit ignores the cache and works out
 * its targets from where the children are at the time. An entry therefore depends on the poses
 * having been stored first, while an exit can run without them.
 */
#include "ui_kit/group/ui_group_animate.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/tween/node_tweens.h"
#include "engine/tween/target_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

namespace {

// How far the children rise in the entry from below, in UI units at power 1.
constexpr float kRiseDistance = 400.f;

// The finite test comes first because std::clamp hands a NaN straight back; infinities also become
// 0 here, not 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
// An entry's or exit's numbers: anything not finite counts as 0.
void KeepFinite(std::initializer_list<float*> values) {
    // Values are mended in place through the pointers, so callers pass the addresses of their own
    // by-value parameters.
    for (float* value : values)
        if (!std::isfinite(*value)) *value = 0.f;
}

std::string KeyOf(const engine::Node* child) { return std::to_string(child->InstanceId()); }

// What a fade drives on a child: its image, else its text; null when it has neither.
engine::Graphic* FadeTarget(const engine::Node* child) {
    if (auto* image = child->GetComponent<engine::UiImage>()) return image;
    return child->GetComponent<engine::TextLabel>();
}

// Red, green and blue are read back and kept, so a tinted image or text keeps its tint.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    glm::vec4 colour = graphic->Color();
    colour.a = alpha;
    graphic->SetColor(colour);
}

glm::vec2 RectSize(const engine::Node* child) {
    // Without a rect the size is zero, so the two centre moves get no distance and the child stays
    // at its pose.
    const engine::RectTransform* rect = child->Rect();
    return rect ? rect->SizeDelta() : glm::vec2(0.f);
}

engine::CanvasGroup* EnsureCanvasGroup(engine::Node* child) {
    auto* group = child->GetComponent<engine::CanvasGroup>();
    return group ? group : child->AddComponent<engine::CanvasGroup>();
}

// Children left of the parent slide in from the left, the others from the right.
float HorizontalSide(const engine::Node* child, const engine::Node* parent) {
    // World positions are compared. A child exactly level with the parent counts as right of it.
    return child->Position().x < parent->Position().x ? -1.f : 1.f;
}
// Children below the centre line come down from above it, the others up from below.
float VerticalSide(const engine::Node* child, const engine::Node* parent) {
    // The result is the sign of the entry's starting offset: 1 starts the child above its place,
    // -1 below it. A child exactly on the line gets -1.
    return child->Position().y < parent->Position().y ? 1.f : -1.f;
}

}  // namespace

void UIGroupAnimate::CacheState::Describe(engine::TypeInfo<CacheState>& type) {
    type.Field("localPosition", &CacheState::localPosition)
        .Field("localAngles", &CacheState::localAngles)
        .Field("localScale", &CacheState::localScale)
        .Field("alpha", &CacheState::alpha);
}

void UIGroupAnimate::Describe(engine::TypeInfo<UIGroupAnimate>& type) {
    type.Field("animateType", &UIGroupAnimate::animateType)
        .Field("isAutoStartAnimate", &UIGroupAnimate::isAutoStartAnimate)
        .Field("speedPopIn", &UIGroupAnimate::speedPopIn)
        .Field("easePopIn", &UIGroupAnimate::easePopIn)
        .Field("easeValuePopIn", &UIGroupAnimate::easeValuePopIn)
        .Field("speedPopOut", &UIGroupAnimate::speedPopOut)
        .Field("easePopOut", &UIGroupAnimate::easePopOut)
        .Field("easeValuePopOut", &UIGroupAnimate::easeValuePopOut)
        .Field("offsetDelayTime", &UIGroupAnimate::offsetDelayTime)
        .Field("delayTime", &UIGroupAnimate::delayTime)
        .Method("PopStart", &UIGroupAnimate::PopStart)
        .Method("PopEnd", &UIGroupAnimate::PopEnd)
        .Method("CacheAllChildrenInfo", &UIGroupAnimate::CacheAllChildrenInfo);
}

void UIGroupAnimate::Start() {
    if (isAutoStartAnimate) PopStart();
}

void UIGroupAnimate::PopStart() {
    engine::Node* node = GetNode();
    if (!node->ActiveInHierarchy()) node->SetActive(true);
    // Poses must be stored before AnimateEnter displaces anything, since the tweens end on them.
    // Hiding the children here has no lasting effect, as AnimateEnter shows each one again.
    CacheAllChildrenInfo();
    AnimateEnter(node, animateType, easePopIn, easeValuePopIn, speedPopIn, delayTime, offsetDelayTime);
}

void UIGroupAnimate::PopEnd() {
    // Nothing is put back afterwards. The next PopStart can still bring moved or scaled children
    // home, because their first poses stay in the cache.
    AnimateExit(GetNode(), animateType, easePopOut, easeValuePopOut, speedPopOut, delayTime, offsetDelayTime);
}

void UIGroupAnimate::CacheAllChildrenInfo() {
    for (engine::Node* child : GetNode()->Children()) {
        SaveCacheData(child);
        child->SetActive(false);
    }
}

void UIGroupAnimate::SaveCacheData(engine::Node* child) {
    if (!child) return;
    // A pose once stored is kept: later entries must land where the first one did.
    _cacheDic.try_emplace(KeyOf(child), CacheState{child->LocalPosition(), child->LocalEulerAngles(),
                                                   child->LocalScale(), 0.f});
}

UIGroupAnimate::CacheState UIGroupAnimate::GetCacheData(const engine::Node* child) const {
    if (!child) return {};
    auto it = _cacheDic.find(KeyOf(child));
    // A child that was never stored gets zero scale as well as zero position, so a Scale entry
    // would shrink it to nothing and a move would end at the parent's origin.
    return it == _cacheDic.end() ? CacheState{} : it->second;
}

void UIGroupAnimate::AnimateEnter(engine::Node* parent, AnimateType type, engine::Ease ease, float power,
                                  float duration, float delay, float stagger) {
    if (!parent) return;
    // One bad number would otherwise spread through the start times and offsets into the position
    // of every child.
    KeepFinite({&power, &duration, &delay, &stagger});
    int index = 0;
    for (engine::Node* child : parent->Children()) {
        child->SetActive(true);
        const CacheState rest = GetCacheData(child);
        // With delay 0 and stagger 0.1, the third child to take a tween has index 2 and starts at
        // 0.2 seconds.
        const float start = delay + static_cast<float>(index) * stagger;
        switch (type) {
            case AnimateType::Fade: {
                engine::Graphic* graphic = FadeTarget(child);
                // This continue belongs to the loop and skips the increment below, so the next
                // child takes the slot and no gap appears in the rhythm. The child itself is
                // already shown.
                if (!graphic) continue;
                // Applied at once, before the delay, so a waiting child already has its starting
                // look. Power 1 starts at alpha 0, power 0.25 at 0.75.
                SetAlpha(graphic, 1.f - power);
                engine::tween::Fade(static_cast<engine::ColorTarget*>(graphic), 1.f, duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                const float side = HorizontalSide(child, parent);
                // The offset is measured in the child's own width: 200 wide, right of the parent,
                // power 0.5 starts it 100 units to the right of its rest position.
                child->SetLocalPosition(rest.localPosition +
                                        glm::vec3(side * RectSize(child).x * power, 0, 0));
                engine::tween::MoveLocal(child, rest.localPosition, duration).SetDelay(start).SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                const float side = VerticalSide(child, parent);
                // Same scheme with the height: a child below the line and 80 high starts 80 units
                // above its place at power 1, then comes down.
                child->SetLocalPosition(rest.localPosition +
                                        glm::vec3(0, side * RectSize(child).y * power, 0));
                engine::tween::MoveLocal(child, rest.localPosition, duration).SetDelay(start).SetEase(ease);
                break;
            }
            case AnimateType::Scale:
                // Clamping keeps the starting scale within 0 to 1, so a large power cannot mirror
                // the child. Power 0.3 starts it at 0.7 on all axes, whatever its rest scale.
                child->SetLocalScale(glm::vec3(1.f - Clamp01(power)));
                engine::tween::Scale(child, rest.localScale, duration).SetDelay(start).SetEase(ease);
                break;
            case AnimateType::MoveBottomToTop: {
                engine::CanvasGroup* group = EnsureCanvasGroup(child);
                // The child is active during its delay, so it is made transparent first; otherwise
                // it would be seen waiting below its place.
                group->SetAlpha(0.f);
                child->SetLocalPosition(rest.localPosition - glm::vec3(0, kRiseDistance * power, 0));
                engine::tween::MoveLocal(child, rest.localPosition, duration).SetDelay(start).SetEase(ease);
                // Delay, duration and ease match the move above, so the child becomes fully opaque
                // just as it arrives.
                engine::tween::Fade(static_cast<engine::AlphaTarget*>(group), 1.f, duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
        }
        ++index;
    }
}

void UIGroupAnimate::AnimateExit(engine::Node* parent, AnimateType type, engine::Ease ease, float power,
                                 float duration, float delay, float stagger) {
    if (!parent) return;
    KeepFinite({&power, &duration, &delay, &stagger});
    // Three children with delay 0 and stagger 0.1 start at 0.3, 0.2 and 0.1 seconds, so even the
    // last child waits one stagger.
    int counter = static_cast<int>(parent->ChildCount());
    for (engine::Node* child : parent->Children()) {
        const float start = delay + static_cast<float>(counter) * stagger;
        // Targets are offset from this position, not from the stored pose, so an exit that cuts
        // into an entry aims from wherever the child has got to.
        const glm::vec3 current = child->LocalPosition();
        switch (type) {
            case AnimateType::Fade: {
                engine::Graphic* graphic = FadeTarget(child);
                // The counter is left alone here, so the next child takes over this child's start
                // time.
                if (!graphic) continue;
                engine::tween::Fade(static_cast<engine::ColorTarget*>(graphic), 0.f, duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                const float side = HorizontalSide(child, parent);
                // The same sign as in the entry sends the child back out on the side it came from.
                engine::tween::MoveLocal(child, current + glm::vec3(side * RectSize(child).x * power, 0, 0),
                                         duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                const float side = VerticalSide(child, parent);
                // The sign is the reverse of the entry's, so children above the line leave upwards
                // and those below it downwards, away from the centre.
                engine::tween::MoveLocal(child, current - glm::vec3(0, side * RectSize(child).y * power, 0),
                                         duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
            case AnimateType::Scale:
                // The target is a plain factor, not a share of the rest scale: power 1 shrinks to
                // 0, power 0.4 to 0.6.
                engine::tween::Scale(child, 1.f - Clamp01(power), duration).SetDelay(start).SetEase(ease);
                break;
            case AnimateType::MoveBottomToTop: {
                // Only this kind of exit shows the child; the others leave its active state as it
                // is.
                child->SetActive(true);
                engine::CanvasGroup* group = EnsureCanvasGroup(child);
                engine::tween::Fade(static_cast<engine::AlphaTarget*>(group), 0.f, duration)
                    .SetDelay(start)
                    .SetEase(ease);
                // The child sinks by the distance it rose in the entry: 400 units at power 1, 200
                // at 0.5.
                engine::tween::MoveLocal(child, current - glm::vec3(0, kRiseDistance * power, 0), duration)
                    .SetDelay(start)
                    .SetEase(ease);
                break;
            }
        }
        --counter;
    }
}

}  // namespace KluvUI
