#pragma once
// Answers the game configuration's questions about videos and pop-ups; the record itself belongs
// to the ad facade, which hands it in through the source.
#include <cstdint>
#include <functional>

#include "backend/game_config_param.h"
#include "engine/scene/component.h"

class GameConfigManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameConfigManager";
    /// Where the record is read; the ad facade installs it. Without one there is no record.
    using ParamSource = std::function<const GameConfigParam*()>;

    GameConfigManager();

    /// The live instance, the last one woken; null when none is.
    static GameConfigManager* I();
    static void SetParamSource(ParamSource source);

    static const GameConfigParam* Param();
    /// True when the record is present (its callers read it only then), whatever the name says.
    static bool GameConfigParamIsNull() { return Param() != nullptr; }

    /// Whether the video time limit has passed since the last video, counted in whole seconds.
    bool ShowPassLvPopUp() const;
    void ResetTime();
    static int GetGameHbNum();
    static bool IsShowFullScree_gameRedPacket();

    /// Local time in milliseconds, as the time stamps of the game count it.
    int64_t LastVideoTime() const { return lastVideoTime_; }
    void SetLastVideoTime(int64_t localMs) { lastVideoTime_ = localMs; }

    bool isOpenBoxTime = false;

    static void Describe(engine::TypeInfo<GameConfigManager>& type) {
        type.Field("isOpenBoxTime", &GameConfigManager::isOpenBoxTime);
    }

private:
    void Wake() override;
    void OnDestroy() override;

    int64_t lastVideoTime_ = 0;
};
