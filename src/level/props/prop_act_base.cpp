#include "level/props/prop_act_base.h"

#include "app/easy_pool_mgr.h"

void PropActBase::Act(std::function<void()> inCallback) {
    mCallback = std::move(inCallback);
    ApplyEffect();
}

void PropActBase::ApplyEffect() { StartRoutine(Run()); }

void PropActBase::Finish(const char* pool) {
    std::function<void()> callback = std::move(mCallback);
    mCallback = nullptr;
    if (EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(pool, GetNode());
    if (callback) callback();
}

void PropActBase::OnDisable() {
    // The engine going down takes the buttons with it: nothing to give back then.
    if (quitting_ || !mCallback) return;
    std::function<void()> callback = std::move(mCallback);
    mCallback = nullptr;
    callback();
}
