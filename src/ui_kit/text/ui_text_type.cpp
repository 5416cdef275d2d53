/*
 * Types text into a label letter by letter, hiding speed marks and closing an open tag at each
 * step. SetText works out the final text, stops the earlier typing and starts the routine
 * TypeText, which adds a character, shows the result and waits. A typing that runs to its end and
 * SkipTypeText both show _finalText and call Finish, but only the former raises OnTypeComplete.
 * UITextTypeUtility offers the same for a bare label, adding the component when the node has none.
 */
#include "ui_kit/text/ui_text_type.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/scene/node.h"
#include "engine/text/utf8.h"

namespace KluvUI {
namespace {

// The typing works on characters, so that positions inside marks and tags count characters
// whatever their UTF-8 length.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out.push_back(engine::Utf8Decode(text, pos));
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) engine::Utf8Append(out, c);
    return out;
}

std::u32string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

bool At(const std::u32string& text, size_t i, std::u32string_view what) {
    return i + what.size() <= text.size() && std::u32string_view(text).substr(i, what.size()) == what;
}

// A finite number, surrounding blanks allowed; anything else is not a number.
std::optional<float> ParseNumber(std::u32string_view wide) {
    std::string text = Encode(wide);
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    size_t last = text.find_last_not_of(" \t");
    std::string_view body(text.data() + first, last - first + 1);
    // std::from_chars takes no leading plus, so "+0.5" loses it here, while "+-1" keeps it and
    // fails.
    if (body.size() > 1 && body[0] == '+' && body[1] != '-') body.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The whole body must be used up, so "0.2s" fails, and isfinite turns away "inf", which
    // std::from_chars accepts.
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

constexpr std::u32string_view kSpeedMark = U"[speed=";

// Where a speed mark starting at `i` ends: just past its "]", or the end of the text.
size_t SpeedMarkEnd(const std::u32string& text, size_t i, std::u32string_view* value) {
    // For "[speed=0.2]Hi" with i = 0, the value runs from 7 up to the bracket at 10, and 11 is
    // returned. A mark that is never closed takes in the rest of the text.
    const size_t from = i + kSpeedMark.size();
    const size_t close = text.find(U']', from);
    const size_t valueEnd = close == std::u32string::npos ? text.size() : close;
    if (value) *value = std::u32string_view(text).substr(from, valueEnd - from);
    return close == std::u32string::npos ? text.size() : close + 1;
}

}  // namespace

void UITextType::Describe(engine::TypeInfo<UITextType>& type) {
    type.Field("activeAtStart", &UITextType::activeAtStart)
        .Field("delay", &UITextType::delay)
        .Field("_defaultSpeed", &UITextType::_defaultSpeed)
        .Field("OnTyping", &UITextType::OnTyping)
        .Field("OnTypeComplete", &UITextType::OnTypeComplete)
        .Field("label", &UITextType::label)
        .Method("SkipTypeText", &UITextType::SkipTypeText);
}

void UITextType::Wake() {
    Init();
    if (activeAtStart) StartRoutine(DelaySetText(delay));
}

void UITextType::Init() {
    if (!label) label = GetNode()->GetComponent<engine::TextLabel>();
}

void UITextType::Show(const std::string& text) {
    if (label) label->SetText(text);
}

engine::Routine UITextType::DelaySetText(float seconds) {
    // Taken before the label is blanked, since this is the text to type after the delay.
    const std::string text = label ? label->Text() : std::string();
    Show({});
    co_await engine::Seconds(seconds);
    SetText(text, -1);
}

void UITextType::SetText(const std::string& text, float speed) {
    Init();
    if (speed > 0) _defaultSpeed = speed;
    _finalText = ReplaceSpeed(text);
    Show({});
    _typeTextRoutine.Stop();
    _typeTextRoutine = {};
    // SetText and SkipTypeText each take a new number, so the check below can tell whether this
    // call is still the latest. Text with no letter to type, such as an empty one, ends inside
    // StartRoutine, and then no handle is kept.
    const uint64_t take = ++typings_;
    engine::RoutineHandle started = StartRoutine(TypeText(text));
    // A completion handler may already have started another typing during the first step.
    if (take == typings_) _typeTextRoutine = started.IsRunning() ? started : engine::RoutineHandle();
}

std::string UITextType::ReplaceSpeed(std::string_view text) {
    const std::u32string wide = Decode(text);
    std::u32string out;
    for (size_t i = 0; i < wide.size();) {
        if (At(wide, i, kSpeedMark)) {
            i = SpeedMarkEnd(wide, i, nullptr);
            continue;
        }
        out.push_back(wide[i++]);
    }
    return Encode(out);
}

// The source is taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait.
engine::Routine UITextType::TypeText(std::string source) {
    const std::u32string text = Decode(source);
    std::u32string shown;
    _currentText.clear();
    float speed = _defaultSpeed;
    bool tagOpen = false;
    std::u32string tagType;
    size_t i = 0;
    while (i < text.size()) {
        // Tested before the bracketed token: "[speed=]" also has its "]" seven places on and would
        // otherwise be shown as a token.
        if (At(text, i, kSpeedMark)) {
            std::u32string_view value;
            i = SpeedMarkEnd(text, i, &value);
            // The number is the wait in seconds after each letter, so a larger one types more
            // slowly. It holds for the rest of this typing and leaves _defaultSpeed alone.
            speed = ParseNumber(value).value_or(kFallbackSpeed);
            continue;
        }
        // A bracketed token of six characters ("[smile1]") goes in whole.
        if (text[i] == U'[' && i + 7 < text.size() && text[i + 7] == U']') {
            shown.append(text, i, 8);
            i += 8;
            continue;
        }
        bool opened = false;
        for (std::string_view name : _tagSymbols) {
            const std::u32string tag = U"<" + Wide(name) + U">";
            if (!At(text, i, tag)) continue;
            shown += tag;
            tagType = Wide(name);
            tagOpen = opened = true;
            // Stops on the tag's last character, because the shared ++i below steps past it: "<b>"
            // at 0 gives 2, then 3.
            i += tag.size() - 1;
            break;
        }
        // The colour tag goes in without its ">", which is then typed like a letter: the coloured
        // run shows one step later.
        if (!opened && At(text, i, U"<color=#") && i + 16 < text.size() && text[i + 16] == U'>') {
            // "<color=#" fills places 0 to 7 and eight characters follow, so the ">" must stand at
            // 16. Moving on by 15 and then by the ++i below leaves that ">" as the next character.
            shown.append(text, i, 16);
            tagType = U"color";
            tagOpen = opened = true;
            i += 15;
        }
        if (!opened && At(text, i, U"<size=")) {
            const size_t close = text.find(U'>', i + 6);
            if (close != std::u32string::npos &&
                ParseNumber(std::u32string_view(text).substr(i + 6, close - i - 6))) {
                // Goes in whole, and only with a readable number: "<size=20>" does, while
                // "<size=big>" is typed out letter by letter.
                shown.append(text, i, close - i + 1);
                tagType = U"size";
                tagOpen = opened = true;
                i = close;
            }
        }
        if (opened) {
            ++i;
            continue;
        }
        bool closed = false;
        for (std::string_view name : _tagCloseSymbols) {
            const std::u32string tag = U"</" + Wide(name) + U">";
            if (!At(text, i, tag)) continue;
            shown += tag;
            tagOpen = false;
            i += tag.size();
            closed = true;
            break;
        }
        if (closed) continue;

        shown.push_back(text[i]);
        _currentText = Encode(shown);
        // The closing tag goes to the label only, not into shown: after the H of "<b>Hi</b>" the
        // label holds "<b>H</b>" and shown holds "<b>H", ready for the next letter.
        Show(tagOpen ? _currentText + "</" + Encode(tagType) + ">" : _currentText);
        OnTyping.Invoke();
        co_await engine::Seconds(speed);
        ++i;
    }
    _currentText = Encode(shown);
    // Tags and tokens after the last letter would otherwise never reach the label.
    Show(_finalText);
    // Cleared before the event, since a handler may start another typing whose handle must not be
    // wiped afterwards.
    _typeTextRoutine = {};
    OnTypeComplete.Invoke();
    Finish();
}

void UITextType::SkipTypeText() {
    _typeTextRoutine.Stop();
    _typeTextRoutine = {};
    // Keeps a SetText that is still inside StartRoutine from storing its handle when a handler
    // skips during that first step.
    ++typings_;
    Show(_finalText);
    Finish();
}

void UITextType::Finish() {
    if (!_onCompleteCallback) return;
    // Copied: the callback may set a new one.
    OnComplete callback = _onCompleteCallback;
    callback();
}

UITextType* UITextTypeUtility::Typer(engine::TextLabel* label) {
    if (!label) return nullptr;
    engine::Node* node = label->GetNode();
    if (auto* typer = node->GetComponent<UITextType>()) return typer;
    // The caller's text is what must be typed, not the label's earlier one.
    return node->AddComponent<UITextType>(false);
}

void UITextTypeUtility::TypeText(engine::TextLabel* label, const std::string& text, float speed,
                                 UITextType::OnComplete onComplete) {
    UITextType* typer = Typer(label);
    if (!typer) return;
    // Set before the typing starts, because a text without letters completes within SetText and
    // would call the earlier callback.
    typer->SetOnComplete(std::move(onComplete));
    typer->SetText(text, speed);
}

bool UITextTypeUtility::IsSkipable(engine::TextLabel* label) {
    UITextType* typer = Typer(label);
    return typer && typer->IsSkipable();
}

void UITextTypeUtility::SkipTypeText(engine::TextLabel* label) {
    if (UITextType* typer = Typer(label)) typer->SkipTypeText();
}

}  // namespace KluvUI
