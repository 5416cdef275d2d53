/*
 * While enabled, the console installs a log sink that echoes each line to standard error and keeps
 * the newest ones in a shared, mutex-guarded buffer. Update copies that buffer to the label only
 * when something has changed, so logging threads never touch the UI.
 */
#include "app/dev/dev_log_console.h"

#include <cstdio>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"
#include "utils/string_tool.h"

namespace {

// Indexed by the numeric value of engine::LogLevel, so the order must follow that enum.
constexpr const char* kTags[] = {"info", "warning", "error"};

const char* TagOf(engine::LogLevel level) { return kTags[static_cast<int>(level)]; }

}  // namespace

void DevLogConsole::Describe(engine::TypeInfo<DevLogConsole>& type) {
    type.Field("lines", &DevLogConsole::lines)
        .Field("overlay", &DevLogConsole::overlay)
        .Field("maxLines", &DevLogConsole::maxLines)
        .Method("Toggle", &DevLogConsole::Toggle);
}

void DevLogConsole::OnEnable() {
    {
        std::lock_guard lock(kept_->mutex);
        // At least one line is kept, even when maxLines is 0 or negative.
        kept_->max = maxLines > 0 ? static_cast<size_t>(maxLines) : 1;
    }
    // The sink captures this pointer instead of the component, which may be destroyed while a log
    // call is still running.
    std::shared_ptr<Kept> kept = kept_;
    engine::Log::SetSink([kept](engine::LogLevel level, std::string_view text) {
        std::fprintf(stderr, "[%s] %.*s\n", TagOf(level), static_cast<int>(text.size()), text.data());
        std::string line = KluvUtils::StringTool::CapLength(text, kMaxLineLength);
        if (level != engine::LogLevel::Info) line = std::string(TagOf(level)) + ": " + line;
        std::lock_guard lock(kept->mutex);
        kept->lines.push_back(std::move(line));
        while (kept->lines.size() > kept->max) kept->lines.pop_front();
        kept->changed = true;
    });
    installed_ = this;
}

void DevLogConsole::OnDisable() {
    // A console of the next scene may have taken the log already.
    if (installed_ != this) return;
    engine::Log::SetSink({});
    installed_ = nullptr;
}

void DevLogConsole::Update() {
    std::string text;
    {
        std::lock_guard lock(kept_->mutex);
        if (!kept_->changed) return;
        kept_->changed = false;
        for (const std::string& line : kept_->lines) text += (text.empty() ? "" : "\n") + line;
    }
    // Set after the lock is released: a line logged from within SetText would enter the sink,
    // which takes the same mutex.
    if (engine::TextLabel* label = lines.Get()) label->SetText(std::move(text));
}

std::vector<std::string> DevLogConsole::Lines() const {
    std::lock_guard lock(kept_->mutex);
    return {kept_->lines.begin(), kept_->lines.end()};
}

void DevLogConsole::Toggle() {
    if (engine::Node* node = overlay.Get()) node->SetActive(!node->ActiveSelf());
}
