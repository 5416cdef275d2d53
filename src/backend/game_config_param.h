#pragma once
// The game configuration record under the server's keys.
#include "engine/scene/component.h"  // TypeInfo needs the whole Component
#include "engine/scene/type_info.h"

struct GameConfigParam {
    static constexpr const char* kTypeName = "GameConfigParam";

    int hall_redPacket_interval = 30;
    /// Seconds that must pass after a video before the pass pop-up shows again.
    int game_video_time_limit = 30;
    int game_video_synthesisTimes_limit = 1;
    bool isShowFullScreen = false;
    int passLv_video_time_limit = 1;
    bool isShowFullScree_gameRedPacket = true;

    static void Describe(engine::TypeInfo<GameConfigParam>& type) {
        type.Field("hall_redPacket_interval", &GameConfigParam::hall_redPacket_interval)
            .Field("game_video_time_limit", &GameConfigParam::game_video_time_limit)
            .Field("game_video_synthesisTimes_limit", &GameConfigParam::game_video_synthesisTimes_limit)
            .Field("isShowFullScreen", &GameConfigParam::isShowFullScreen)
            .Field("passLv_video_time_limit", &GameConfigParam::passLv_video_time_limit)
            .Field("isShowFullScree_gameRedPacket", &GameConfigParam::isShowFullScree_gameRedPacket);
    }
};
