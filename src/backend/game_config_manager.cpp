/*
 * Answers pop-up and reward questions from a record it does not own, read afresh through the
 * installed source on each call. With no source or no record, each answer has its own fallback.
 * The time of the last video is kept per instance, while the source and the live instance are
 * shared.
 */
#include "backend/game_config_manager.h"

#include "engine/scene/object.h"
#include "utils/singleton.h"
#include "utils/time_stamp.h"

namespace {
engine::Ref<GameConfigManager>& Live() {
    static engine::Ref<GameConfigManager> live;
    return live;
}
GameConfigManager::ParamSource& Source() {
    static GameConfigManager::ParamSource source;
    return source;
}
}  // namespace

GameConfigManager::GameConfigManager() {
    using KluvUtils::TimeStamp;
    const int64_t now = TimeStamp::Now();
    // Rounds down to the start of the local day. With no video yet, at 10:00 the elapsed time
    // counts as 36000 s.
    lastVideoTime_ = now - now % TimeStamp::MillisecondPerDay;
}

GameConfigManager* GameConfigManager::I() { return Live().Get(); }

void GameConfigManager::SetParamSource(ParamSource source) {
    static bool hooked = false;
    // One reset per engine run, however often the source is replaced; the reset clears the flag so
    // the next run registers again.
    if (!hooked)
        KluvUtils::ResetWithEngine([] {
            Source() = nullptr;
            hooked = false;
        });
    hooked = true;
    Source() = std::move(source);
}

const GameConfigParam* GameConfigManager::Param() { return Source() ? Source()() : nullptr; }

void GameConfigManager::Wake() { Live() = this; }

void GameConfigManager::OnDestroy() {
    // An older instance destroyed after a newer one woke must not clear the newer one.
    if (Live().Get() == this) Live().Reset();
}

bool GameConfigManager::ShowPassLvPopUp() const {
    const GameConfigParam* param = Param();
    const int64_t limit = param ? param->game_video_time_limit : 0;
    // Whole days count too: a video a day and more ago is long past the limit.
    const int64_t elapsedMs = KluvUtils::TimeStamp::Now() - lastVideoTime_;
    int64_t elapsedSeconds = elapsedMs / KluvUtils::TimeStamp::MillisecondPerSecond;
    // Division truncates towards zero, so this rounds down instead: -500 ms gives 0, then -1,
    // which fails even a limit of 0.
    if (elapsedMs % KluvUtils::TimeStamp::MillisecondPerSecond < 0) --elapsedSeconds;  // the clock went back
    return elapsedSeconds - limit >= 0;
}

void GameConfigManager::ResetTime() { lastVideoTime_ = KluvUtils::TimeStamp::Now(); }

int GameConfigManager::GetGameHbNum() {
    const GameConfigParam* param = Param();
    return param ? param->game_video_synthesisTimes_limit : 1;
}

bool GameConfigManager::IsShowFullScree_gameRedPacket() {
    const GameConfigParam* param = Param();
    // False without a record, although the field in a fresh record starts true.
    return param ? param->isShowFullScree_gameRedPacket : false;
}
