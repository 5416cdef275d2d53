#pragma once
// The way to the ad facade behind its interface.
#include "backend/i_over_sea_rp_wrapper.h"
#include "utils/singleton.h"

namespace OverSeaSDK {

class OverSeaSDKManager {
public:
    /// The facade singleton, made on first use. An engine must be running.
    static IOverSeaRPWrapper& Instance();

    /// A component singleton on a node "[TypeName]" of its own, kept across scene loads.
    template <class T>
    using SceneSingleton = KluvUtils::SingletonBehaviour<T>;
};

}  // namespace OverSeaSDK
