#pragma once
// The ad bridge where no native layer exists: it only writes log lines, reports every ad as ready
// and never calls back, so a rewarded request made through it stays open.
#include "backend/bridges/i_as_ad_bridge.h"

namespace ASAD {

class ASAdBridgeDefault final : public IASAdBridge {
public:
    void Init(const std::string& adCfg) override;
    void InitAd(const std::string& adCfg) override;
    bool IsReady(const std::string& type) override;
    void PlayVideo(const std::string& data) override;
    void PlayInterstitial(const std::string& data) override;
    void GetQueryID(const std::string& scene) override;
};

}  // namespace ASAD
