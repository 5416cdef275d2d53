/*
 * Enters the backend's components and records in the engine's type registry, each under a literal
 * name. Because the names are literals, renaming a C++ class leaves them unchanged, while editing
 * a literal breaks lookups by the old name.
 */
#include "backend/backend_registration.h"

#include "backend/ad_config_param.h"
#include "backend/banner_fit.h"
#include "backend/base_over_sea_rp_manager.h"
#include "backend/game_config_manager.h"
#include "backend/os_ad_config.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/records/device_info.h"
#include "engine/scene/type_info.h"

void RegisterBackendComponents() {
    engine::TypeRegistry::Register<ADConfigParam>("ADConfigParam");
    engine::TypeRegistry::Register<GameConfigManager>("GameConfigManager");
    engine::TypeRegistry::Register<OSGameManager>("OSGameManager");
    engine::TypeRegistry::Register<OSAdConfig>("OSAdConfig");
    engine::TypeRegistry::Register<DeviceInfo>("DeviceInfo");
    engine::TypeRegistry::Register<URLInfoData>("URLInfoData");
    // The namespace is left out of the registered name, here and on the next line.
    engine::TypeRegistry::Register<OverSeaSDK::OverSeaRPManager>("OverSeaRPManager");
    engine::TypeRegistry::Register<OverSeaSDK::BaseOverSeaRPManager>("BaseOverSeaRPManager");
    engine::TypeRegistry::Register<BannerFit>("BannerFit");
}
