#pragma once
// Types a label's text out one character at a time. Style tags are put in whole, and the tag that
// is open gets a temporary closer, so the part shown so far always reads as valid rich text. A
// "[speed=N]" mark inside the text changes the seconds per character from there on.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

class UITextType : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    UITextType() = default;
    /// With false the component never types the label's own text when it wakes.
    explicit UITextType(bool typeAtStart) : activeAtStart(typeAtStart) {}

    bool activeAtStart = true;
    float delay = 0.1f;
    float _defaultSpeed = 0.05f;
    engine::Event<> OnTyping;
    engine::Event<> OnTypeComplete;
    engine::Ref<engine::TextLabel> label;
    std::string _currentText;
    std::string _finalText;

    /// Opening tags put in whole ("<b>"), and the closing tags that end an open one ("</b>").
    static constexpr std::array<std::string_view, 2> _tagSymbols{"b", "i"};
    static constexpr std::array<std::string_view, 4> _tagCloseSymbols{"b", "i", "size", "color"};
    /// The seconds per character a speed mark gets when its value is not a number.
    static constexpr float kFallbackSpeed = 0.05f;

    void Init();
    /// Types `text`; a speed above 0 also becomes the default for later calls. A typing under
    /// way is dropped. A text with nothing to type completes before this returns.
    void SetText(const std::string& text, float speed = -1);
    /// Shows the whole text at once and calls the completion callback (not OnTypeComplete).
    void SkipTypeText();
    bool IsSkipable() const { return _typeTextRoutine.IsRunning(); }
    void SetOnComplete(OnComplete callback) { _onCompleteCallback = std::move(callback); }

    engine::Routine TypeText(std::string text);
    /// The text with every speed mark taken out.
    static std::string ReplaceSpeed(std::string_view text);
    engine::Routine DelaySetText(float seconds);

    static void Describe(engine::TypeInfo<UITextType>& type);

    void Wake() override;

private:
    void Show(const std::string& text);
    void Finish();

    engine::RoutineHandle _typeTextRoutine;
    OnComplete _onCompleteCallback;
    uint64_t typings_ = 0;  // counts SetText calls, so a nested one keeps its own routine handle
};

/// Short cuts that type into any label, putting a typewriter on it first when it has none.
struct UITextTypeUtility {
    /// `onComplete` is called when the typing ends, also at once for a text with nothing to type.
    static void TypeText(engine::TextLabel* label, const std::string& text, float speed = 0.05f,
                         UITextType::OnComplete onComplete = {});
    static bool IsSkipable(engine::TextLabel* label);
    static void SkipTypeText(engine::TextLabel* label);

private:
    static UITextType* Typer(engine::TextLabel* label);
};

/// Placeholders kept for scene data: they do nothing themselves.
class TypeWrite : public engine::Component {
public:
    static void Describe(engine::TypeInfo<TypeWrite>&) {}
};

class RichTypeWriter : public engine::Component {
public:
    engine::Ref<engine::TextLabel> txt;

    static void Describe(engine::TypeInfo<RichTypeWriter>& type) { type.Field("txt", &RichTypeWriter::txt); }
};

}  // namespace KluvUI
