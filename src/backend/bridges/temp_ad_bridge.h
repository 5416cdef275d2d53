#pragma once
// The bridge to a native host app that embeds the game: the game reports an ad's outcome, a
// balance or a close request to it, and the host may ask the game to show its cash-out screen or
// an ad. Nothing in the game starts it, so its listener is only bound where a host calls Init.
#include <cstdint>

namespace TempAd {

class ITempAdBridge {
public:
    virtual ~ITempAdBridge() = default;
    virtual void ShowAdResult(bool isSuccess) = 0;
};

class TempAdBridge {
public:
    static void ShowAdResult(bool isSuccess);
};

/// The one implementation, made on first use as the Android one and kept until the engine ends.
class TempAdBridgeWrapper {
public:
    static ITempAdBridge& I();
};

/// Where there is no host: log lines only.
class TempAdBridgeDefault final : public ITempAdBridge {
public:
    void ShowAdResult(bool isSuccess) override;
};

}  // namespace TempAd
