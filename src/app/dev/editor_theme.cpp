/*
 * A typed level number or the play button ends in the same OnStartGame event. Typed text passes
 * through ParseLevel and sets the running level first, while the button starts whatever level is
 * already set. Start connects both inputs and reads the stored theme index.
 */
#include "app/dev/editor_theme.h"

#include <charconv>

#include "app/game_data.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

namespace {

constexpr long long kLevelCycle = 200;

void PostStartGame() { KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnStartGame); }

}  // namespace

void EditorTheme::Describe(engine::TypeInfo<EditorTheme>& type) {
    type.Field("themeIndex", &EditorTheme::themeIndex)
        .Field("themeLv", &EditorTheme::themeLv)
        .Method("OnBtnClick", &EditorTheme::OnBtnClick)
        .Method("On_End_Edit_Click", &EditorTheme::On_End_Edit_Click)
        .Method("SaveTemplate", &EditorTheme::SaveTemplate);
}

void EditorTheme::Start() {
    KluvUtils::TranformExtend::AddBtnListener(GetNode());
    // Without a preference store the index falls back to the same default as a missing key.
    if (engine::PreferenceStore* prefs = engine::Engine::Current().Prefs())
        themeIndex = prefs->GetInt(kThemeIndexKey, kDefaultThemeIndex);
    else
        themeIndex = kDefaultThemeIndex;
    if (engine::InputField* field = themeLv.Get()) {
        // The listener holds a Ref and tests it, so an edit that ends after this component is gone
        // does nothing.
        engine::Ref<EditorTheme> self(this);
        field->onEndEdit.AddListener([self](std::string text) {
            if (self) self->On_End_Edit_Click(std::move(text));
        });
    }
}

std::optional<long long> EditorTheme::ParseLevel(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but not a plus; a plus must be followed by a digit.
    if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing must consume the whole text: " +42 " gives 42, but "12a" stops at the "a" and gives
    // nothing. A number too large for long long is reported as an error and also gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void EditorTheme::On_End_Edit_Click(std::string text) {
    const std::optional<long long> level = ParseLevel(text);
    // Tests for a missing value, not for zero, so typing 0 starts level 0. A typed 437 becomes 437
    // % 200 = 37.
    if (!level) return;
    // Reduced here already: the level record takes an int, the field may hold more digits.
    GameData::I().SetLv(static_cast<int>(*level % kLevelCycle));
    // Posted after the level is set, so listeners find the new one.
    PostStartGame();
}

void EditorTheme::OnBtnClick(engine::Button* button) {
    if (button && button->GetNode()->Name() == "btnPlay") PostStartGame();
}
