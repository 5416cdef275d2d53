/*
 * Finds or creates the one ad facade component and gives its operations their bodies, which mostly
 * write a log line. The pointer in Held() is shared state: I() fills it and OnDestroy clears it,
 * so a later I() can build a new facade while an engine exists. ShowSplashAds does not run its
 * callback but parks it until showSplashAdsCallback is called.
 */
#include "backend/over_sea_rp_manager.h"

#include <memory>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace OverSeaSDK {

namespace {

engine::Ref<OverSeaRPManager>& Held() {
    static engine::Ref<OverSeaRPManager> held;
    return held;
}

}  // namespace

OverSeaRPManager* OverSeaRPManager::I() {
    if (OverSeaRPManager* manager = Held().Get()) return manager;
    if (!engine::Engine::Exists()) return nullptr;
    const std::string name = "[OverSeaRPManager]";
    engine::Node* node = engine::Engine::Current().Scenes().FindNode(name);
    // Only an exact name match is accepted; a node found under another name is ignored and a new
    // one is made.
    if (node && node->Name() != name) node = nullptr;
    if (!node) node = engine::Node::Create(name);
    // A node that already carries the component is reused, so a second one is not added to it.
    OverSeaRPManager* manager = node->GetComponent<OverSeaRPManager>();
    if (!manager) manager = node->AddComponent<OverSeaRPManager>();
    Held() = manager;
    engine::Engine::Current().Scenes().KeepAcrossLoads(node);
    return manager;
}

void OverSeaRPManager::OnDestroy() {
    // The test keeps a stray second instance from clearing the pointer to the live one.
    if (Held().Get() == this) Held().Reset();
}

void OverSeaRPManager::OnQuit() {
    if (Held().Get() == this) engine::Destroy(GetNode());
}

void OverSeaRPManager::Init() { engine::Log::Info("**OverSeaRPManager** Init begin"); }
void OverSeaRPManager::ShowReward(bool, RewardCallback) {}
void OverSeaRPManager::ShowRewardInterAd() { engine::Log::Info("**OverSeaRPManager** ShowRewardInterAd"); }
void OverSeaRPManager::ShowInterAd() { engine::Log::Info("**OverSeaRPManager** ShowInsert"); }
void OverSeaRPManager::ShowBanner() { engine::Log::Info("**OverSeaRPManager** ShowBanner"); }
void OverSeaRPManager::CloseBanner() { engine::Log::Info("**OverSeaRPManager** CloseBanner"); }
void OverSeaRPManager::DestroyBanner() { engine::Log::Info("**OverSeaRPManager** DestroyBanner"); }

void OverSeaRPManager::DebugInfo(const std::string& text) { engine::Log::Info("{}", text); }

void OverSeaRPManager::AddOnReward(TwoParamStrAndDoubleCallback) {
    throw std::logic_error("OverSeaRPManager::AddOnReward is not implemented");
}

void OverSeaRPManager::ShowSplashAds(VoidCallback callback) {
    // Held through a shared pointer so that copies of showSplashAdsCallback share one pending
    // callback, which then runs once in total. It is emptied before it is called, so a nested call
    // finds nothing and returns.
    auto pending = std::make_shared<VoidCallback>(std::move(callback));
    showSplashAdsCallback = [pending] {
        if (!*pending) return;
        VoidCallback once = std::exchange(*pending, {});
        once();
    };
}

}  // namespace OverSeaSDK
