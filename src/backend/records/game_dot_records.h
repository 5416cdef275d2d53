#pragma once
// Payloads of the older analytics scheme (see game_dot.h): made and written, sent nowhere.
#include <cstdint>

#include "backend/records/wire_json.h"

struct VideoJson {
    static constexpr const char* kTypeName = "VideoJson";
    int32_t type = 0;

    static void Describe(engine::TypeInfo<VideoJson>& info) {
        wire::Fields(info).Field("type", &VideoJson::type);
    }
};

struct GameLevelJson {
    static constexpr const char* kTypeName = "GameLevelJson";
    int32_t level = 0;

    static void Describe(engine::TypeInfo<GameLevelJson>& type) {
        wire::Fields(type).Field("level", &GameLevelJson::level);
    }
};
