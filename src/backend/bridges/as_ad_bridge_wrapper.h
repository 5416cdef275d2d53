#pragma once
// Holds the one ad bridge implementation, made on first use as the Android one (which reaches the
// native layer through the engine's Java interop, whatever plays it) and kept until the engine
// ends.
#include "backend/bridges/i_as_ad_bridge.h"

namespace ASAD {

class ASAdBridgeWrapper {
public:
    static IASAdBridge& I();
};

}  // namespace ASAD
