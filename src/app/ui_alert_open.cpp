/*
 * Takes a pop-up from open to closed and keeps the process-wide counts that decide when the music
 * may resume. Open raises the counts, starts the pop animation and pauses the music. Close lowers
 * the counts at once, then reaches RemuseBGM when the end animation calls back, or directly when
 * there is no animation. openState pairs each raise with one lowering, whether the pop-up is
 * closed or destroyed while open.
 */
#include "app/ui_alert_open.h"

#include "app/audio_manager.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/singleton.h"

namespace {

void LockTouches() {
    if (UIManager* manager = UIManager::Instance()) manager->LockUserTouch(UIAlertOpen::kLockSeconds);
}

// True while a reset is registered for the current engine, so that many opens register it once;
// the reset lowers it for the next engine.
bool countsResetWithEngine = false;

// The counts are process-long: a new engine starts with no pop-up open.
void ResetCountsWithEngine() {
    if (countsResetWithEngine) return;
    countsResetWithEngine = true;
    KluvUtils::ResetWithEngine([] {
        UIAlertOpen::popNum = 0;
        UIAlertOpen::nativeAdDialogNums = 0;
        countsResetWithEngine = false;
    });
}

}  // namespace

void UIAlertOpen::Describe(engine::TypeInfo<UIAlertOpen>& type) {
    type.Field("IsShowNativeAd", &UIAlertOpen::IsShowNativeAd)
        .Field("openState", &UIAlertOpen::openState)
        .Method("Open", &UIAlertOpen::Open)
        .Method("Close", static_cast<void (UIAlertOpen::*)()>(&UIAlertOpen::Close))
        .Method("RemuseBGM", &UIAlertOpen::RemuseBGM);
}

void UIAlertOpen::Open() {
    if (openState) return;
    ResetCountsWithEngine();
    openState = true;
    if (IsShowNativeAd) ++nativeAdDialogNums;
    ++popNum;
    LockTouches();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    engine::Log::Info("UIAlertOpen------暂停BGM-----{}----UIAlertOpen.popNum----{}", GetNode()->Name(),
                      popNum);
    AudioManager::I().PauseBGM();
}

void UIAlertOpen::CountDown() {
    openState = false;
    if (IsShowNativeAd && nativeAdDialogNums > 0) --nativeAdDialogNums;
    if (popNum > 0) --popNum;
}

void UIAlertOpen::Close(std::function<void()> callback) {
    if (!openState) return;
    CountDown();
    action = std::move(callback);
    LockTouches();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) {
        // The animation's callback may come after this component is gone, so it holds a reference
        // to test rather than a bare this.
        engine::Ref<UIAlertOpen> self = this;
        pop->PopEnd([self] {
            if (UIAlertOpen* alive = self.Get()) alive->RemuseBGM();
        });
    } else {
        RemuseBGM();
    }
}

void UIAlertOpen::RemuseBGM() {
    engine::Log::Info("UIAlertOpen------恢复BGM-----{}----UIAlertOpen.popNum----{}", GetNode()->Name(),
                      popNum);
    // With two pop-ups open, closing one leaves popNum at 1 and the music paused; closing the
    // other brings it to 0.
    if (popNum == 0 && AudioManager::Exists()) AudioManager::I().RemuseBGM();
    if (auto callback = std::move(action)) {
        // Emptied before the call, because a moved-from std::function has no specified content and
        // the callback may itself store a new action here.
        action = nullptr;
        callback();
    }
}

// A pop-up that ends with its scene while open would keep the count up, and the music paused, for
// the rest of the process.
void UIAlertOpen::OnDestroy() {
    if (!openState) return;
    CountDown();
    if (popNum == 0 && AudioManager::Exists()) AudioManager::I().RemuseBGM();
}
