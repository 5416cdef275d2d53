#pragma once
// A line of text the player types: focused by a tap, fed from the keyboard through the input
// system, filtered by its content type and limited in characters (not bytes).
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
public:
    static constexpr std::string_view kTypeName = "InputField";
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password
    };

    /// The label that shows the text (its text target).
    Ref<Node> textComponent;
    /// Shown while the text is empty.
    Ref<Node> placeholder;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    /// What stands for each character of a password.
    std::string maskCharacter = "*";
    Event<std::string> onValueChanged;
    /// When editing ends: Return, a tap elsewhere, or the field going away.
    Event<std::string> onEndEdit;

    static void Describe(TypeInfo<InputField>& type);

    const std::string& Text() const { return text_; }
    /// Keeps what the content type and the limit allow; listeners hear of a change.
    void SetText(std::string text) { Assign(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }
    /// What the label shows (masked for passwords).
    std::string DisplayText() const;

    bool IsFocused() const { return focused_; }
    /// Focuses the field (turning the window's text input on) or ends editing.
    void ActivateInputField();
    void DeactivateInputField();

    /// Types text at the end as the keyboard would; characters that are not allowed are dropped.
    /// Returns how many characters went in.
    int Type(std::string_view typed);
    /// Removes the last character.
    void Backspace();

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;
    void OnUpdateSelected(PointerEvent& event) override;

protected:
    void Wake() override;
    void OnDisable() override;

private:
    /// The character as it goes in after `text`, or nothing when it may not.
    std::optional<char32_t> Accept(std::string_view text, char32_t c) const;
    std::string Filter(std::string_view text) const;
    void Assign(std::string text, bool notify);
    void Show();

    std::string text_;
    bool focused_ = false;
};

TJ_NAMED_ENUM_CODEC(InputField::ContentType, "standard", "integer", "decimal", "alphanumeric", "name",
                    "email", "password");

}  // namespace engine
