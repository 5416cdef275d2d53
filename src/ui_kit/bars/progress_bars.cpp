/*
 * Turns a target share into drawn widths, fills and colours. The trail bars and the health-style
 * bar keep two shares: progress, which the owner writes, and _progress, the one shown, which
 * Update moves toward it by a part of the gap that depends on frame time. Draw gives the larger
 * share to the coloured layer and the smaller to the one that covers it. The slice bar leaves the
 * sizing to two width-drawn bars.
 */
#include "ui_kit/bars/progress_bars.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace KluvUI {

namespace {

float FrameTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }

// Shares that are not numbers leave the bar as it is rather than poisoning the next frames.
float Share(float value, float fallback) {
    // The NaN test comes first because std::clamp hands NaN back unchanged.
    return std::isnan(value) ? fallback : std::clamp(value, 0.f, 1.f);
}

void SetFill(const engine::Ref<engine::UiImage>& image, const glm::vec4& color, float fill) {
    if (!image) return;
    image->SetColor(color);
    image->SetFillAmount(fill);
}

}  // namespace

// ---- UISlicedProgressBar -----------------------------------------------------------------------

void UISlicedProgressBar::Describe(engine::TypeInfo<UISlicedProgressBar>& type) {
    type.Field("maxWidth", &UISlicedProgressBar::maxWidth)
        .Field("minWidthHide", &UISlicedProgressBar::minWidthHide)
        .Field("_progress", &UISlicedProgressBar::_progress);
}

void UISlicedProgressBar::Wake() {
    rect_ = &GetNode()->EnsureRect();
    rect_->SetPivot({0.f, 0.5f});
}

void UISlicedProgressBar::SetProgress(float value) {
    if (std::isnan(value)) return;
    _progress = std::clamp(value, 0.f, 1.f);
    Refresh();
}

// With maxWidth 256 and minWidthHide 8, a share of 0.02 gives 5.12 and is raised to 8, 0.5 gives
// 128, and 0 stays 0.
float UISlicedProgressBar::WidthFor(float share) const {
    const float width = maxWidth * share;
    // A sliver thinner than the bar's end caps would draw broken; show it at the smallest width.
    return width > 0 && width < minWidthHide ? minWidthHide : std::max(width, 0.f);
}

void UISlicedProgressBar::Refresh() {
    // SetProgress can arrive before this bar's Wake, for instance from the Wake of a slice bar
    // that drives it, so the rect is fetched on demand.
    if (!rect_) rect_ = &GetNode()->EnsureRect();
    rect_->SetSize(0, WidthFor(_progress));
}

// ---- TrailBar ----------------------------------------------------------------------------------

void TrailBar::StartFill() {
    if (startFillAnimate)
        _progress = 0;
    else
        ForceSetProgress(1);
}

void TrailBar::Update() {
    if (std::isnan(progress)) progress = _progress;
    // With lerpSpeed 2 and a frame time of 0.05 a tenth of the gap closes, so from 1 toward 0.5
    // the bar shows 0.95, then 0.905. The clamp keeps a long frame from overshooting the target.
    _progress += (progress - _progress) * std::clamp(lerpSpeed * FrameTime(), 0.f, 1.f);
    Draw();
}

// ---- UIAmountLerpBar ---------------------------------------------------------------------------

void UIAmountLerpBar::Describe(engine::TypeInfo<UIAmountLerpBar>& type) {
    type.Field("mBgBar", &UIAmountLerpBar::mBgBar)
        .Field("mColorBar1", &UIAmountLerpBar::mColorBar1)
        .Field("mColorBar2", &UIAmountLerpBar::mColorBar2)
        .Field("damageColor", &UIAmountLerpBar::damageColor)
        .Field("healColor", &UIAmountLerpBar::healColor)
        .Field("baseColor", &UIAmountLerpBar::baseColor);
    DescribeTrail(type);
}

void UIAmountLerpBar::Wake() { StartFill(); }

void UIAmountLerpBar::ForceSetProgress(float value) {
    if (std::isnan(value)) return;
    progress = _progress = value;
    if (mColorBar1) mColorBar1->SetFillAmount(value);
    if (mColorBar2) mColorBar2->SetFillAmount(value);
}

void UIAmountLerpBar::OnValidate() {
    if (mColorBar2) mColorBar2->SetColor(baseColor);
    ForceSetProgress(progress);
}

// Bar 1 gets the larger share, so bar 2 must lie in front of it for the difference to show. With
// progress 0.4 and _progress 0.7, bar 1 fills to 0.7 in damageColor and bar 2 to 0.4, leaving a
// strip that shrinks as _progress falls.
void UIAmountLerpBar::Draw() {
    if (progress > _progress) {
        SetFill(mColorBar1, healColor, progress);
        SetFill(mColorBar2, baseColor, _progress);
    } else {
        SetFill(mColorBar1, damageColor, _progress);
        SetFill(mColorBar2, baseColor, progress);
    }
}

// ---- UISliceLerpBar ----------------------------------------------------------------------------

void UISliceLerpBar::Describe(engine::TypeInfo<UISliceLerpBar>& type) {
    type.Field("mBgBar", &UISliceLerpBar::mBgBar)
        .Field("mImageBar1", &UISliceLerpBar::mImageBar1)
        .Field("mImageBar2", &UISliceLerpBar::mImageBar2)
        .Field("mBar1", &UISliceLerpBar::mBar1)
        .Field("mBar2", &UISliceLerpBar::mBar2)
        .Field("decreaseColor", &UISliceLerpBar::decreaseColor)
        .Field("increseColor", &UISliceLerpBar::increseColor)
        .Field("baseColor", &UISliceLerpBar::baseColor);
    DescribeTrail(type);
}

// Where a bar is set, the image on its own node replaces the reference from data, so the colours
// go to the rect that is being resized.
void UISliceLerpBar::Wake() {
    if (mBar1) mImageBar1 = mBar1->GetNode()->GetComponent<engine::UiImage>();
    if (mBar2) mImageBar2 = mBar2->GetNode()->GetComponent<engine::UiImage>();
    StartFill();
}

void UISliceLerpBar::ForceSetProgress(float value) {
    if (std::isnan(value)) return;
    progress = _progress = std::clamp(value, 0.f, 1.f);
    if (mBar1) mBar1->SetProgress(_progress);
    if (mBar2) mBar2->SetProgress(_progress);
}

void UISliceLerpBar::OnValidate() {
    if (mImageBar2) mImageBar2->SetColor(baseColor);
    ForceSetProgress(progress);
}

void UISliceLerpBar::Draw() {
    const bool rising = progress > _progress;
    if (mImageBar1) mImageBar1->SetColor(rising ? increseColor : decreaseColor);
    if (mImageBar2) mImageBar2->SetColor(baseColor);
    if (mBar1) mBar1->SetProgress(rising ? progress : _progress);
    if (mBar2) mBar2->SetProgress(rising ? _progress : progress);
}

// ---- UIProgressAmount --------------------------------------------------------------------------

void UIProgressAmount::Describe(engine::TypeInfo<UIProgressAmount>& type) {
    type.Field("imageBg", &UIProgressAmount::imageBg)
        .Field("imageBottom", &UIProgressAmount::imageBottom)
        .Field("imageTop", &UIProgressAmount::imageTop)
        .Field("colorBg", &UIProgressAmount::colorBg)
        .Field("colorHeal", &UIProgressAmount::colorHeal)
        .Field("colorDanger", &UIProgressAmount::colorDanger)
        .Field("colorReduce", &UIProgressAmount::colorReduce)
        .Field("colorIncrease", &UIProgressAmount::colorIncrease)
        .Field("dangerRange", &UIProgressAmount::dangerRange)
        .Field("progress", &UIProgressAmount::progress)
        .Field("_progress", &UIProgressAmount::_progress)
        .Field("_dangerFadeTime", &UIProgressAmount::_dangerFadeTime);
}

void UIProgressAmount::Start() {
    if (imageTop) imageTop->SetColor(colorHeal);
    _progress = Share(progress, 0);
    Draw();
}

void UIProgressAmount::Update() {
    const float dt = FrameTime();
    const float target = Share(progress, _progress);
    // Within 0.01 the shown share snaps to the target; the fractional steps alone would only creep
    // toward it.
    if (std::fabs(target - _progress) >= 0.01f)
        _progress += (target - _progress) * std::clamp(2 * dt, 0.f, 1.f);
    else
        _progress = target;
    Draw();
    if (!imageBg) return;
    // The target decides, not the shown share, so the flash begins while the bar is still falling.
    if (target <= dangerRange) {
        _dangerFadeTime += 2 * dt;
        // The fractional part drives a triangle wave: f of 0.25 gives k 0.5, 0.5 gives 1, and 0.75
        // gives 0.5 again. The timer gains 2 per unit of frame time, so one flash takes half a
        // unit.
        const float f = _dangerFadeTime - std::floor(_dangerFadeTime);
        const float k = f < 0.5f ? 2 * f : 2 * (1 - f);
        imageBg->SetColor(colorBg + (colorDanger - colorBg) * k);
    } else {
        // Eases back from the colour the flash stopped at, which avoids a jump.
        const glm::vec4 now = imageBg->Color();
        imageBg->SetColor(now + (colorBg - now) * std::clamp(dt * 10, 0.f, 1.f));
    }
}

void UIProgressAmount::Draw() {
    const float target = Share(progress, _progress);
    if (imageBottom) {
        imageBottom->SetFillAmount(std::max(target, _progress));
        imageBottom->SetColor(target >= _progress ? colorIncrease : colorReduce);
    }
    if (imageTop) imageTop->SetFillAmount(std::min(target, _progress));
}

}  // namespace KluvUI
