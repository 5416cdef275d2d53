#pragma once
// Components that end their node's life on their own after a time: one returns it to the nearest
// pool above it, the other destroys or hides it.
#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace KluvBehaviour {

/// Returns its node to the nearest pool on it or above it once its time runs out (destroys the
/// node when there is none). Each take of the node from a pool starts with the full time.
class BhvEasyRecycle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvEasyRecycle";

    /// Seconds left.
    float lifeTime = 1;
    /// The full time; 0 means the node is never returned.
    float lifeTimeMax = 1;

    static void Describe(engine::TypeInfo<BhvEasyRecycle>& type);

    /// -1 restarts the countdown from `lifeTimeMax`; any other value becomes both times.
    void ResetLifeTime(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    bool enabledBefore_ = false;
    uint64_t take_ = 0;
};

enum class DestoryMode { Destory = 0, Hide = 1 };

/// Raises its event and then destroys or hides its node once its time runs out.
class BhvLifeTime : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvLifeTime";

    float lifeTime = 1;
    float lifeTimeMax = 1;
    engine::Event<> onLifeTimeEnd;
    DestoryMode destoryMode = DestoryMode::Destory;

    static void Describe(engine::TypeInfo<BhvLifeTime>& type);

    /// Restarts the countdown from `lifeTimeMax`.
    void ResetLifeTime();

    void OnEnable() override;
    void Update() override;

private:
    bool enabledBefore_ = false;
};

}  // namespace KluvBehaviour
