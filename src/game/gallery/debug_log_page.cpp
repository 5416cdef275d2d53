/*
 * Connects two buttons to a log overlay and builds the overlay's lines by cloning a hidden pattern
 * node. Start wires the listeners, opens the overlay and adds a first line; after that the buttons
 * drive everything. WriteLines sends its text both to the engine log and through AddLine, which
 * keeps lines_ in step with the cloned nodes, oldest first.
 */
#include "game/gallery/debug_log_page.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/text_label.h"

namespace game {
namespace {
// Chosen at run time, so fmt cannot check them while compiling; each needs to work with a single
// integer argument.
constexpr std::array<const char*, 5> kSamples = {"Level {} started", "Blender filled: {} of 5",
                                                 "Coins +250, total {},000", "Customer {} served",
                                                 "Daily task {} done"};
}  // namespace

void DebugLogPage::Describe(engine::TypeInfo<DebugLogPage>& type) {
    type.Field("bug", &DebugLogPage::bug)
        .Field("write", &DebugLogPage::write)
        .Field("overlay", &DebugLogPage::overlay)
        .Field("line", &DebugLogPage::line)
        .Field("list", &DebugLogPage::list);
}

void DebugLogPage::Start() {
    if (engine::Button* button = bug.Get()) button->onClick.AddListener([this] { ToggleOverlay(); });
    if (engine::Button* button = write.Get()) button->onClick.AddListener([this] { WriteLines(); });
    if (UIDebugLogTest* log = overlay.Get()) log->Show(true);
    AddLine("Log overlay ready");
}

void DebugLogPage::ToggleOverlay() {
    if (UIDebugLogTest* log = overlay.Get()) log->Show(!log->IsShow());
}

void DebugLogPage::WriteLines() {
    for (int i = 0; i < 3; ++i) {
        // The counter picks the sample and also fills it in. The first line has n = 1 and reads
        // "Blender filled: 1 of 5"; n = 5 wraps to index 0 and reads "Level 5 started".
        const int n = ++written_;
        const std::string text =
            fmt::format(fmt::runtime(kSamples[static_cast<size_t>(n) % kSamples.size()]), n);
        engine::Log::Info("Gallery log: {}", text);
        AddLine(text);
    }
    // Newest at the bottom, and the bottom in view.
    if (engine::ScrollRect* view = list.Get()) view->SetVerticalNormalizedPosition(0);
}

void DebugLogPage::AddLine(const std::string& text) {
    engine::Node* pattern = line.Get();
    if (!pattern || !pattern->Parent()) return;
    // At kMaxLines the oldest line makes room before the new one is added. Its entry is erased
    // even if its node is already gone, so the count stays within the limit.
    if (lines_.size() >= kMaxLines) {
        if (engine::Node* oldest = lines_.front().Get()) engine::DestroyImmediate(oldest);
        lines_.erase(lines_.begin());
    }
    engine::Node* made = engine::Clone(pattern, pattern->Parent());
    made->SetName(fmt::format("line{}", written_));
    made->SetActive(true);
    const double seconds = engine::Engine::Current().GetTime().time;
    // The time is padded to six characters with two decimals, so 7.5 seconds shows as "[007.50]".
    if (engine::Node* label = made->Find("text"))
        if (auto* shown = label->GetComponent<engine::TextLabel>())
            shown->SetText(fmt::format("[{:06.2f}] {}", seconds, text));
    lines_.emplace_back(made);
}

}  // namespace game
