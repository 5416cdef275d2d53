#pragma once
// The developers' log console: the latest log lines on screen, over the game, for builds with the
// debug setting. It takes the log's output while it is enabled and still passes every line on to
// standard error. Its button shows and hides the lines.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class DevLogConsole : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DevLogConsole";
    /// A longer line is cut, so one line cannot push the others off the console.
    static constexpr int kMaxLineLength = 160;

    engine::Ref<engine::TextLabel> lines;
    /// What the button shows and hides.
    engine::Ref<engine::Node> overlay;
    int maxLines = 10;

    static void Describe(engine::TypeInfo<DevLogConsole>& type);

    void Toggle();
    /// The lines kept, oldest first.
    std::vector<std::string> Lines() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Log lines may come from any thread; the sink keeps this alive after the console has gone.
    struct Kept {
        std::mutex mutex;
        std::deque<std::string> lines;
        size_t max = 10;
        bool changed = false;
    };
    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
    static inline const DevLogConsole* installed_ = nullptr;
};
