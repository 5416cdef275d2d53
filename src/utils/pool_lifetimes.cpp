/*
 * Counts a node's time down frame by frame and ends its use once the time is spent. One component
 * gives the node back to a pool, so it compares take counts to tell a new use from a mere switch
 * off and on. The other raises an event and then destroys or hides the node. Both refill the time
 * before they act, so a node that comes back starts full.
 */
#include "utils/pool_lifetimes.h"

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "utils/pool_easy.h"
#include "utils/pool_support.h"

namespace KluvBehaviour {
namespace {

float FrameTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }

}  // namespace

void BhvEasyRecycle::Describe(engine::TypeInfo<BhvEasyRecycle>& type) {
    type.Field("lifeTime", &BhvEasyRecycle::lifeTime)
        .Field("lifeTimeMax", &BhvEasyRecycle::lifeTimeMax)
        .Method("ResetLifeTime", &BhvEasyRecycle::ResetLifeTime);
}

void BhvEasyRecycle::ResetLifeTime(float seconds) {
    if (seconds != -1) lifeTimeMax = seconds;
    lifeTime = lifeTimeMax;
    // Noting the present take keeps a switch off and on within it from refilling the time.
    take_ = KluvUtils::PoolTakeOf(GetNode());
}

void BhvEasyRecycle::OnEnable() {
    // A node stored early by hand must not bring its half-spent time into its next take.
    uint64_t take = KluvUtils::PoolTakeOf(GetNode());
    if (!enabledBefore_ || take != take_) lifeTime = lifeTimeMax;
    enabledBefore_ = true;
    take_ = take;
}

void BhvEasyRecycle::Update() {
    if (lifeTimeMax == 0) return;
    // The test comes before the subtraction: 0.1 left with frames of 0.06 gives 0.04, then -0.02,
    // and the third update acts.
    if (lifeTime >= 0) {
        lifeTime -= FrameTime();
        return;
    }
    lifeTime = lifeTimeMax;
    engine::Node* node = GetNode();
    if (BhvEasyPool* pool = NearestPool(node))
        pool->Put(node);
    else
        engine::Destroy(node);
}

void BhvLifeTime::Describe(engine::TypeInfo<BhvLifeTime>& type) {
    type.Field("lifeTime", &BhvLifeTime::lifeTime)
        .Field("lifeTimeMax", &BhvLifeTime::lifeTimeMax)
        .Field("onLifeTimeEnd", &BhvLifeTime::onLifeTimeEnd)
        .Field("destoryMode", &BhvLifeTime::destoryMode)
        .Method("ResetLifeTime", &BhvLifeTime::ResetLifeTime);
}

void BhvLifeTime::ResetLifeTime() { lifeTime = lifeTimeMax; }

void BhvLifeTime::OnEnable() {
    // Later enables continue the old countdown; after a hide it is already full, because Update
    // refilled it.
    if (!enabledBefore_) lifeTime = lifeTimeMax;
    enabledBefore_ = true;
}

void BhvLifeTime::Update() {
    engine::Node* node = GetNode();
    if (node->IsDestroying()) return;
    if (lifeTime >= 0) {
        lifeTime -= FrameTime();
        return;
    }
    lifeTime = lifeTimeMax;
    engine::Ref<BhvLifeTime> self(this);
    onLifeTimeEnd.Invoke();
    if (!self) return;  // a listener destroyed it
    if (destoryMode == DestoryMode::Destory)
        engine::Destroy(node);
    else
        node->SetActive(false);
}

}  // namespace KluvBehaviour
