/*
 * Every way text gets in, whether typed, set from code or loaded from data, runs character by
 * character through Accept, which sees the text kept so far. Changes end in Show, which refreshes
 * the label and the placeholder, and listeners are told only after that. Focus is tied to the
 * event system's selection: selecting activates the field, deselecting or disabling deactivates
 * it, and the focused_ flag stops the two from calling each other in circles. While focused, the
 * field replays this frame's typing events from the input system.
 */
#include "engine/ui/input_field.h"

#include <string_view>

#include "engine/text/utf8.h"
#include "engine/tween/targets.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_system.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Decodes from the front, since UTF-8 characters vary in length. Empty text gives 0, which matches
// none of the characters Accept compares it with.
char32_t LastChar(std::string_view text) {
    char32_t last = 0;
    for (size_t pos = 0; pos < text.size();) last = Utf8Decode(text, pos);
    return last;
}

}  // namespace

void InputField::Describe(TypeInfo<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("readOnly", &InputField::readOnly)
        .Field("maskCharacter", &InputField::maskCharacter)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// Judges c as an addition at the end of text, so the answer depends on what was accepted before
// it. The result may differ from c, because names change case.
std::optional<char32_t> InputField::Accept(std::string_view text, char32_t c) const {
    // Control characters and broken bytes never belong in a line of text.
    if (c < 0x20 || c == 0x7F || c == kReplacementCharacter) return std::nullopt;
    // Counts before adding: with a limit of 3, "ab" takes one more character and "abc" takes none.
    if (characterLimit > 0 && Utf8Length(text) >= static_cast<size_t>(characterLimit)) return std::nullopt;
    char32_t last = LastChar(text);
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
            if (IsDigit(c) || (c == '-' && text.empty())) return c;
            return std::nullopt;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == '-' && text.empty())) return c;
            // One point in the whole number, so "1.2.3" is kept as "1.23".
            if (c == '.' && text.find('.') == std::string_view::npos) return c;
            return std::nullopt;
        case ContentType::Alphanumeric:
            if (IsDigit(c) || IsAsciiLetter(c)) return c;
            return std::nullopt;
        case ContentType::Name: {
            // Letters of any script; single spaces and apostrophes between them; each word capitalised.
            bool letter = IsAsciiLetter(c) || c >= 0x80;
            // Only a space starts a new word, not an apostrophe: "mary o'neil" becomes "Mary
            // O'neil". Upper and Lower touch ASCII alone, so other letters keep the case they came
            // in.
            bool wordStart = text.empty() || last == ' ';
            if (letter) return wordStart ? Upper(c) : Lower(c);
            if ((c == ' ' || c == '\'') && !text.empty() && last != ' ' && last != '\'') return c;
            return std::nullopt;
        }
        case ContentType::EmailAddress: {
            static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~";
            if (IsDigit(c) || IsAsciiLetter(c) || kSymbols.find(c) != std::u32string_view::npos) return c;
            if (c == '@' && text.find('@') == std::string_view::npos) return c;
            // No dot at the start or straight after another: "a..b" is kept as "a.b".
            if (c == '.' && !text.empty() && last != '.') return c;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Tests each character against what was kept, not against the raw input. In an integer field "x-5"
// gives "-5", because the minus still finds an empty text once the x is dropped.
std::string InputField::Filter(std::string_view text) const {
    std::string kept;
    for (size_t pos = 0; pos < text.size();)
        if (auto c = Accept(kept, Utf8Decode(text, pos))) Utf8Append(kept, *c);
    return kept;
}

void InputField::Assign(std::string text, bool notify) {
    std::string kept = Filter(text);
    // Compared after filtering, so setting "12a" on an integer field that holds "12" raises no
    // event.
    bool changed = kept != text_;
    text_ = std::move(kept);
    Show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

// Listeners hear once per call, however many characters went in. Read-only stops typing and
// Backspace but not Assign, so code can still set the text.
int InputField::Type(std::string_view typed) {
    if (readOnly) return 0;
    int added = 0;
    for (size_t pos = 0; pos < typed.size();) {
        if (auto c = Accept(text_, Utf8Decode(typed, pos))) {
            Utf8Append(text_, *c);
            ++added;
        }
    }
    if (added) {
        Show();
        onValueChanged.Invoke(text_);
    }
    return added;
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    // Cuts by characters, since dropping one byte could leave half of a multi-byte character
    // behind.
    size_t count = Utf8Length(text_);
    text_ = Utf8Substr(text_, 0, count - 1);
    Show();
    onValueChanged.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (contentType != ContentType::Password) return text_;
    std::string masked;
    for (size_t i = 0, n = Utf8Length(text_); i < n; ++i) masked += maskCharacter;
    return masked;
}

void InputField::Show() {
    if (Node* label = textComponent.Get())
        if (TextTarget* target = label->GetComponent<TextTarget>()) target->SetTweenText(DisplayText());
    if (Node* hint = placeholder.Get()) hint->SetActive(text_.empty());
}

// Data writes text_ directly, past Accept, so it is filtered here before it is first shown. No
// change event is raised.
void InputField::Wake() {
    text_ = Filter(text_);
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before SetSelected, because OnSelect calls this method again and must find the field
    // already focused.
    focused_ = true;
    Input().SetTextInput(true);
    if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() != GetNode())
        events->SetSelected(GetNode());
}

// Clears the flag first, so the OnDeselect that follows from dropping the selection returns at
// once and onEndEdit fires once per edit. It uses Current() rather than Input(), so ending an edit
// never creates an input system.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (InputSystem* input = InputSystem::Current()) input->SetTextInput(false);
    if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelected() == GetNode())
        events->SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::OnSelect(PointerEvent& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEvent& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(PointerEvent&) {
    if (!focused_) return;
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    // Text and keys in the order typed: "ab", Backspace, "c" leaves "ac".
    for (const InputEvent& event : std::vector(input->TypingThisFrame())) {
        // Typing after the key that ended the edit is dropped: "ab", Return, "c" leaves "ab".
        if (!focused_) break;
        if (event.type == InputType::Text) {
            Type(event.text);
        } else if (event.type == InputType::Key) {
            if (event.key == Key::Backspace) Backspace();
            // Escape ends the edit just as Return does; the typed text stays.
            if (event.key == Key::Return || event.key == Key::Escape) DeactivateInputField();
        }
    }
}

void InputField::OnDisable() {
    // Ends the edit while the field is still enabled, so text input is switched off and onEndEdit
    // is raised before the base class disables it.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
