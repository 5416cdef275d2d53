/*
 * Holds plain values and a description that ties each one to a text key. The member initialisers
 * are the fallback values, and Describe is what lets the type system find the fields by name.
 */
#pragma once
// The pacing switches as an optional configuration asset; without it the switches answer their
// own fallback values, which start as a new asset does.
#include "engine/scene/component.h"  // TypeInfo needs the whole Component
#include "engine/scene/type_info.h"

struct GameAdConfig {
    static constexpr const char* kTypeName = "GameAdConfig";
    static constexpr const char* kPath = "AdConfig/GameAdConfig";

    // Every boolean switch here starts false, so with no asset nothing is turned on by these
    // values.
    bool gaming_state = false;
    int gaming_num = 0;
    bool passLv_state = false;
    // Both intervals start at 9999 beside switches that start false; an asset that turns on a
    // switch without giving its interval would leave it at that figure.
    int passLv_interval = 9999;
    bool passLv_close_interstitial_state = false;
    bool passLv_interstitial_state = false;
    int passLv_interstitial_interval = 9999;
    int result_noWatchAd_continue_type = 0;
    bool passLv_video_intertitial_mutex_state = false;
    bool banner_state = false;
    bool withdrawLayer_interstitial_state = false;

    // A new field needs an entry here as well, or it keeps its initial value whatever an asset
    // says. The keys repeat the member names letter for letter, including "intertitial"; changing
    // a key's spelling cuts it off from assets that use the old one.
    static void Describe(engine::TypeInfo<GameAdConfig>& type) {
        type.Field("gaming_state", &GameAdConfig::gaming_state)
            .Field("gaming_num", &GameAdConfig::gaming_num)
            .Field("passLv_state", &GameAdConfig::passLv_state)
            .Field("passLv_interval", &GameAdConfig::passLv_interval)
            .Field("passLv_close_interstitial_state", &GameAdConfig::passLv_close_interstitial_state)
            .Field("passLv_interstitial_state", &GameAdConfig::passLv_interstitial_state)
            .Field("passLv_interstitial_interval", &GameAdConfig::passLv_interstitial_interval)
            .Field("result_noWatchAd_continue_type", &GameAdConfig::result_noWatchAd_continue_type)
            .Field("passLv_video_intertitial_mutex_state",
                   &GameAdConfig::passLv_video_intertitial_mutex_state)
            .Field("banner_state", &GameAdConfig::banner_state)
            .Field("withdrawLayer_interstitial_state", &GameAdConfig::withdrawLayer_interstitial_state);
    }
};
