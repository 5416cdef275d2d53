#pragma once
// The only way the game's screens show ads. ShowAd asks for a rewarded video and answers whether
// the player is to be rewarded; WatchAdInter puts the ad after every second passed level in front
// of a screen's own continuation.
#include <functional>

#include "engine/async/task.h"

class SDKGameAd {
public:
    /// Sends one ad request to the native layer: (isReward, isDoubleBtnAd).
    using VideoRequester = std::function<void(bool, bool)>;

    /// True when the player is to get the reward. A request made while another is open answers
    /// false at once and leaves the open one alone.
    static engine::Task<bool> ShowAd(bool isReward, bool isDoubleBtnAd);
    /// ShowAd for a window whose buttons wait while the ad plays: `watching` (the window's own
    /// flag) is true until the answer or the error comes. Awaited from the window's own routine,
    /// which ends with the window, so a window that has gone meanwhile is never written to.
    static engine::Task<bool> ShowAdWatching(bool& watching, bool isReward, bool isDoubleBtnAd);
    /// Runs on by itself; `action` follows the ad, or follows at once when none is due.
    static void WatchAdInter(std::function<void()> action);
    static void AddGameAdEndListener();
    static void ShowInterAd(bool isReward, bool isDoubleBtnAd);
    static void ShowBannerAd();
    static void DelayShow(float delayTime);
    static void DestroyBanner();
    static void ShowOpenAd() {}
    static bool EarningSwitch();

    /// Whether a request is waiting for its ad to end.
    static bool IsAdOpen();
    /// Where requests go; SDKCore's rewarded video unless replaced (hosts and tests). An empty
    /// function restores it. Ends with the engine.
    static void SetVideoRequester(VideoRequester requester);
};
