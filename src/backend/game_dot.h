#pragma once
// Event names and level hooks of an older analytics scheme, kept beside AnalyticsManager. They
// send nothing: the level hooks only write to the log and the custom events go nowhere. Of the
// names, only AdReward_Tenjin is still read, by the rewarded-ad counter of the attribution report.
#include <string>
#include <string_view>

#include "utils/singleton.h"

struct GameDot {
    static constexpr std::string_view AdClick = "adClick";
    static constexpr std::string_view AdBegin = "adBegin";
    static constexpr std::string_view AdEnd = "adEnd";
    static constexpr std::string_view GuideStep = "guideStep";
    static constexpr std::string_view UserWithdraw = "userWithdraw";
    static constexpr std::string_view UserAccount_true = "userAccount_true";
    static constexpr std::string_view AdNum_when_withdraw = "adNum_when_withdraw";
    static constexpr std::string_view False_account_when_withdraw = "false_account_when_withdraw";
    static constexpr std::string_view TrueWithdrawLayer = "trueWithdrawLayer";
    static constexpr std::string_view FalseWithdrawLayer = "falseWithdrawLayer";
    static constexpr std::string_view SignIn = "signIn";
    static constexpr std::string_view SignInNormal = "signInNormal";
    static constexpr std::string_view SignInAd = "signInAd";
    static constexpr std::string_view FlyBoxAd = "flyBoxAd";
    static constexpr std::string_view FlyBoxAd_auto = "flyBoxAd_auto";
    static constexpr std::string_view PassLvAd = "passLvAd";
    static constexpr std::string_view FailPassLvAd = "failPassLvAd";
    static constexpr std::string_view LevelCompleteRBAd = "levelCompleteRBAd";
    static constexpr std::string_view LevelCompleteNeedShowAd = "levelCompleteNeedShowAd";
    static constexpr std::string_view LevelCompleteGain = "levelCompleteGain";
    static constexpr std::string_view FailGameRetry = "failGameRetry";
    static constexpr std::string_view GameRetry = "gameRetry";
    static constexpr std::string_view GuideWithdrawClickNum = "guideWithdrawClickNum";
    static constexpr std::string_view GuideWithdrawClickSuccessNum = "guideWithdrawClickSuccessNum";
    static constexpr std::string_view GuideWithdrawClickFailureNum = "guideWithdrawClickFailureNum";
    static constexpr std::string_view PropCompleteRBAd = "PropCompleteRBAd";
    static constexpr std::string_view AdReward_Tenjin = "AdReward_Tenjin";
};

/// Names of the same scheme for the level's own moments.
struct DotCommand {
    static constexpr std::string_view Dot_1000AnimStart = "game_1000AnimStart";
    static constexpr std::string_view Dot_1000AnimComplete = "game_1000AnimComplete";
    static constexpr std::string_view Dot_Video = "game_videoAd";
    static constexpr std::string_view Dot_GameLevel = "game_level";
    static constexpr std::string_view Dot_GameShare = "game_share";
};

class GameDotManager : public KluvUtils::Singleton<GameDotManager> {
public:
    /// Levels from here on are past what the level names can write, and are not reported.
    static constexpr int kFirstUnnamedLevel = 1000;

    /// The hooks take the zero-based level and name the one-based one.
    void LevelStart(int level);
    void LevelFail(int level);
    void LevelComplete(int level);
    void SetPlayerLevel(int level);

    /// "Level" and the number in at least three digits: 7 is Level007.
    static std::string LevelToString(int n);

    void CustomerEvent(std::string_view eventName);
    void CustomerEvent(std::string_view eventName, std::string_view value);
};
