/*
 * Feeds stored values to UI nodes for four separate widgets. The scrolling bar pushes a new fill
 * to its image at once, while the hearts flag a change and redraw on their next Update. The
 * counter sends button clicks and finished edits through one clamp into SetCounter, which writes
 * the field and raises the event. The pin keeps no state and works out its place from the slider's
 * fill on each Update.
 */
#include "ui_kit/bars/bar_widgets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/ui/image.h"

namespace KluvUI {

// ---- UIAnimateBar ------------------------------------------------------------------------------

void UIAnimateBar::Describe(engine::TypeInfo<UIAnimateBar>& type) {
    type.Field("m_barUI", &UIAnimateBar::m_barUI)
        .Field("m_speed", &UIAnimateBar::m_speed)
        .Field("m_fillAmount", &UIAnimateBar::m_fillAmount)
        .Field("m_initUvRectWidth", &UIAnimateBar::m_initUvRectWidth)
        .Field("m_isInit", &UIAnimateBar::m_isInit);
}

// Records the full uv width once, before Apply first shrinks it; a second reading would take the
// shrunken width as full. Without an image the flag stays false, so a later SetFillAmount tries
// again.
void UIAnimateBar::Init() {
    if (m_isInit || !m_barUI) return;
    m_isInit = true;
    m_initUvRectWidth = m_barUI->UvRect().z;
    Apply();
}

void UIAnimateBar::Start() { Init(); }

void UIAnimateBar::SetFillAmount(float fill) {
    if (std::isnan(fill)) return;
    m_fillAmount = std::clamp(fill, 0.f, 1.f);
    if (!m_isInit)
        Init();  // applies the stored fill
    else
        Apply();
}

// Scales the node and the uv width by the same fill, so the texture keeps its proportions. With a
// recorded width of 4 and a fill of 0.25, the node shows a uv width of 1.
void UIAnimateBar::Apply() {
    if (!m_barUI) return;
    engine::Node* bar = m_barUI->GetNode();
    glm::vec3 scale = bar->LocalScale();
    scale.x = m_fillAmount;
    bar->SetLocalScale(scale);
    glm::vec4 uv = m_barUI->UvRect();
    uv.z = m_initUvRectWidth * m_fillAmount;
    m_barUI->SetUvRect(uv);
}

void UIAnimateBar::Update() {
    // An infinite or NaN speed would turn uv.x into NaN, and no later frame could bring it back.
    if (!m_barUI || m_speed == 0 || !std::isfinite(m_speed)) return;
    glm::vec4 uv = m_barUI->UvRect();
    // Kept within one repeat so that a bar scrolling for hours keeps its precision.
    uv.x = std::fmod(uv.x - m_speed, 1.f);
    m_barUI->SetUvRect(uv);
}

// ---- UIHeartBar --------------------------------------------------------------------------------

void UIHeartBar::Describe(engine::TypeInfo<UIHeartBar>& type) {
    type.Field("maxCount", &UIHeartBar::maxCount)
        .Field("heartColor", &UIHeartBar::heartColor)
        .Field("_progress", &UIHeartBar::_progress)
        .Field("_refresh_flag", &UIHeartBar::_refresh_flag);
}

void UIHeartBar::SetHeartColor(glm::vec4 color) {
    if (color == heartColor) return;
    heartColor = color;
    _refresh_flag = true;
}

// The flag lets several changes in one frame cost a single redraw. Writing maxCount directly does
// not set it, so call Refresh after that.
void UIHeartBar::SetProgress(float progress) {
    if (std::isnan(progress) || progress == _progress) return;
    _progress = progress;
    _refresh_flag = true;
}

void UIHeartBar::Update() {
    if (!_refresh_flag) return;
    _refresh_flag = false;
    Refresh();
}

void UIHeartBar::Refresh() {
    if (maxCount <= 0) maxCount = 1;
    const float n = static_cast<float>(maxCount);
    const auto children = GetNode()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Node* heart = children[i];
        if (static_cast<int>(i) >= maxCount) {
            heart->SetActive(false);
            continue;
        }
        heart->SetActive(true);
        engine::Node* inner = heart->GetChild(0);
        auto* image = inner ? inner->GetComponent<engine::UiImage>() : nullptr;
        if (!image) {
            engine::Log::Warn("子节点必须是Image 套 Image");
            continue;
        }
        // Heart i covers the share from i/n to (i+1)/n. With 3 hearts and a progress of 0.5, heart
        // 1 starts at 0.333 and gets (0.5 - 0.333) * 3 = 0.5, while heart 2 starts at 0.667 and
        // gets 0.
        const float start = static_cast<float>(i) / n;
        image->SetColor(heartColor);
        image->SetFillAmount(_progress > start ? (_progress - start) * n : 0.f);
    }
}

// ---- UIInputCounter ----------------------------------------------------------------------------

void UIInputCounter::Describe(engine::TypeInfo<UIInputCounter>& type) {
    type.Field("_counter", &UIInputCounter::_counter)
        .Field("min", &UIInputCounter::min)
        .Field("max", &UIInputCounter::max)
        .Field("numberField", &UIInputCounter::numberField)
        .Field("buttonLeft", &UIInputCounter::buttonLeft)
        .Field("buttonRight", &UIInputCounter::buttonRight)
        .Field("onCounterChange", &UIInputCounter::onCounterChange)
        .Method("AddCount", &UIInputCounter::AddCount)
        .Method("SubCount", &UIInputCounter::SubCount);
}

void UIInputCounter::Wake() {
    if (buttonLeft) leftListener_ = buttonLeft->onClick.AddListener([this] { SubCount(); });
    if (buttonRight) rightListener_ = buttonRight->onClick.AddListener([this] { AddCount(); });
    if (numberField) {
        editListener_ = numberField->onEndEdit.AddListener([this](std::string text) { OnEditCounter(text); });
        numberField->SetTextWithoutNotify(std::to_string(_counter));
    }
}

void UIInputCounter::OnDestroy() {
    if (buttonLeft) buttonLeft->onClick.RemoveListener(leftListener_);
    if (buttonRight) buttonRight->onClick.RemoveListener(rightListener_);
    if (numberField) numberField->onEndEdit.RemoveListener(editListener_);
}

// Takes a long long so that a step past the largest or smallest int can still be clamped. With max
// 9999, a step up from 9999 arrives as 10000 and returns as 9999.
int UIInputCounter::Clamped(long long value) const {
    // min above max would make the range empty: max wins, as a plain clamp written min-then-max does.
    return static_cast<int>(std::min<long long>(std::max<long long>(value, min), max));
}

// Takes the value as given; AddCount, SubCount and OnEditCounter clamp it first. The number is
// stored before the event, so a listener that reads counter() sees the new one.
void UIInputCounter::SetCounter(int value) {
    if (value == _counter) return;
    _counter = value;
    if (numberField) numberField->SetTextWithoutNotify(std::to_string(_counter));
    onCounterChange.Invoke(_counter);
}

void UIInputCounter::AddCount() { SetCounter(Clamped(static_cast<long long>(_counter) + 1)); }

void UIInputCounter::SubCount() { SetCounter(Clamped(static_cast<long long>(_counter) - 1)); }

std::optional<int> UIInputCounter::ParseInt(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, such as the letter in 12a. A number too large for
    // int comes back as an error and is rejected too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The clamp also applies to the 0 that stands for unreadable text: with min 1 and max 99, abc
// gives 1 and 250 gives 99.
void UIInputCounter::OnEditCounter(std::string_view text) { SetCounter(Clamped(ParseInt(text).value_or(0))); }

// ---- UISliderPin -------------------------------------------------------------------------------

void UISliderPin::Describe(engine::TypeInfo<UISliderPin>& type) {
    type.Field("slider", &UISliderPin::slider);
}

void UISliderPin::Update() {
    if (!slider) return;
    engine::Node* fill = slider->fillRect.Get();
    if (!fill || !fill->Rect()) return;
    // The fill's size in world units, so the pin lands on its end at any canvas scale.
    const auto corners = fill->Rect()->WorldCorners();
    const float halfWidth = (corners[2].x - corners[1].x) * 0.5f;
    const float halfHeight = (corners[1].y - corners[0].y) * 0.5f;
    const glm::vec3 centre = fill->Position();
    // Only the axis of the slide is replaced; the other keeps the pin's own position. With the
    // fill's position at x 200 as its middle and a width of 80, LeftToRight gives 240 and
    // RightToLeft 160.
    glm::vec3 pin = GetNode()->Position();
    switch (slider->direction) {
        case engine::SlideDirection::LeftToRight:
            pin.x = centre.x + halfWidth;
            break;
        case engine::SlideDirection::RightToLeft:
            pin.x = centre.x - halfWidth;
            break;
        case engine::SlideDirection::BottomToTop:
            pin.y = centre.y + halfHeight;
            break;
        case engine::SlideDirection::TopToBottom:
            pin.y = centre.y - halfHeight;
            break;
    }
    GetNode()->SetPosition(pin);
}

}  // namespace KluvUI
