#pragma once
// The stand-in ad: a full-screen overlay over the running scene with a short countdown. It can be
// skipped at any time; once the countdown has run out a close button ends it as watched. A
// scripted outcome set meanwhile ends it without a tap.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "standins/desktop_host/ad_outcome.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace standins {

class DemoAdOverlay : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DemoAdOverlay";
    static constexpr double kWatchSeconds = 5.0;
    static constexpr int kSortingOrder = 31000;

    struct Hooks {
        /// Called once, with Reward (watched and closed), Skip, or Fail (gone before it ended).
        std::function<void(AdOutcome)> done;
        /// The outcome scripted now, looked at every frame.
        std::function<std::optional<AdOutcome>()> script;
    };

    /// Builds the overlay in the running scene, kept across scene loads. Null when no scene runs.
    static DemoAdOverlay* Show(bool rewarded, Hooks hooks);

    /// As the Skip button.
    void Skip();
    /// As the close button; only once the countdown has run out.
    void Close();
    bool Watched() const { return remaining_ <= 0; }
    double Remaining() const { return remaining_; }

    static void Describe(engine::TypeInfo<DemoAdOverlay>&) {}

private:
    void Update() override;
    void OnDestroy() override;
    void Finish(AdOutcome outcome);
    void ShowCountdown();

    Hooks hooks_;
    bool rewarded_ = true;
    bool finished_ = false;
    double remaining_ = kWatchSeconds;
    engine::Ref<engine::TextLabel> countdown_;
    engine::Ref<engine::Button> skipButton_;
    engine::Ref<engine::Button> closeButton_;
};

}  // namespace standins
