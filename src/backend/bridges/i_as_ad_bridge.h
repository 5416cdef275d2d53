#pragma once
// What the ad bridge facade forwards to: the Java calls on a device, log lines where there is no
// native layer.
#include <string>

namespace ASAD {

class IASAdBridge {
public:
    virtual ~IASAdBridge() = default;
    virtual void Init(const std::string& adCfg) = 0;
    virtual void InitAd(const std::string& adCfg) = 0;
    virtual bool IsReady(const std::string& type) = 0;
    virtual void PlayVideo(const std::string& data) = 0;
    virtual void PlayInterstitial(const std::string& data) = 0;
    virtual void GetQueryID(const std::string& scene) = 0;
};

}  // namespace ASAD
