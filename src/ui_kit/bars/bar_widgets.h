#pragma once
// Smaller bar widgets: a scrolling textured bar, a row of hearts filled by a share, a number field
// with minus and plus buttons, and a pin that rides the end of a slider's fill.
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"

namespace KluvUI {

/// A textured bar cut (not squeezed) to its fill, its texture scrolling `m_speed` per frame.
class UIAnimateBar : public engine::Component {
public:
    engine::Ref<engine::RawImage> m_barUI;
    float m_speed = 0;
    float m_fillAmount = 0;
    float m_initUvRectWidth = 0;
    bool m_isInit = false;

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1; a value that is not a number is ignored.
    void SetFillAmount(float fill);

    static void Describe(engine::TypeInfo<UIAnimateBar>& type);
    void Start() override;
    void Update() override;

private:
    void Init();
    void Apply();
};

/// Hearts filled left to right by a share: child i's first child is the filled image of heart i.
class UIHeartBar : public engine::Component {
public:
    int maxCount = 3;
    glm::vec4 heartColor{1.f};
    float _progress = 1;
    bool _refresh_flag = false;

    glm::vec4 HeartColor() const { return heartColor; }
    void SetHeartColor(glm::vec4 color);
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    /// Draws the hearts now (the bar does it itself on the frame after a change).
    void Refresh();

    static void Describe(engine::TypeInfo<UIHeartBar>& type);
    void Update() override;
};

/// A whole number edited in a field or stepped with two buttons, kept within min..max.
class UIInputCounter : public engine::Component {
public:
    int _counter = 0;
    int min = 0;
    int max = 9999;
    engine::Ref<engine::InputField> numberField;
    engine::Ref<engine::Button> buttonLeft, buttonRight;
    using CounterUpdateEvent = engine::Event<int>;
    CounterUpdateEvent onCounterChange;

    int counter() const { return _counter; }
    /// A change is written into the field and raised with onCounterChange.
    void SetCounter(int value);
    void AddCount();
    void SubCount();
    /// The text as a whole number (0 when it is none), kept within min..max.
    void OnEditCounter(std::string_view text);
    /// The whole number a text holds: optional sign and digits, spaces around allowed.
    static std::optional<int> ParseInt(std::string_view text);

    static void Describe(engine::TypeInfo<UIInputCounter>& type);
    void Wake() override;
    void OnDestroy() override;

private:
    int Clamped(long long value) const;
    // The buttons and the field may outlive the counter: their listeners go with it.
    uint64_t leftListener_ = 0, rightListener_ = 0, editListener_ = 0;
};

/// Keeps the node at the moving end of a slider's fill.
class UISliderPin : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    static void Describe(engine::TypeInfo<UISliderPin>& type);
    void Update() override;
};

}  // namespace KluvUI
