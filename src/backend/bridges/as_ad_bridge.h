#pragma once
// The game's side of the native ad layer: a static facade over the one implementation (the Java
// calls on a phone or under the desktop host, log lines elsewhere), and the five callback slots the
// native layer's answers arrive in, always on the main thread.
#include <functional>
#include <string>

namespace ASAD {

using OneStrParamCallback = std::function<void(const std::string&)>;
using OneTwoStrParamCallback = std::function<void(const std::string&, const std::string&)>;

class ASAdBridge {
public:
    static void Init(const std::string& adCfg);
    static void InitAd(const std::string& adCfg);
    static bool IsReady(const std::string& type);
    static void PlayVideo(const std::string& data);
    static void PlayInterstitial(const std::string& data);
    static void GetQueryID(const std::string& scene);

    static inline OneStrParamCallback HandleAdResult;
    static inline OneStrParamCallback HandleTenJinAttributionInfo;
    static inline OneStrParamCallback HandleNotifyDeviceInfo;
    static inline OneStrParamCallback HandleGetQueryID;
    static inline OneTwoStrParamCallback HandleAdStageEvent;
};

class RestartAPPManager {
public:
    static void RestartAndroidProcess();
};

}  // namespace ASAD
