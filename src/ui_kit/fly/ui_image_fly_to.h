#pragma once
// A canvas fly-to that draws its copies from the BhvEasyPool on its node and lets them vanish at
// the landing point without shrinking. One count of copies in flight per emitter: a second
// emission starts the count afresh.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/fly/fly_motion.h"
#include "utils/pool_easy.h"

namespace KluvUI {

class UIImageFlyTo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIImageFlyTo";
    using SpawnType = FlySpawn;
    using MoveType = FlyMove;

    /// The pool on the same node, found on wake.
    engine::Ref<KluvBehaviour::BhvEasyPool> bhvEasyPool;
    glm::vec3 startPosition{0.f};
    glm::vec3 targetPosition{0.f};
    engine::Ref<engine::Node> targetObject;
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    bool burstMode = true;  // kept for data; nothing reads it
    std::function<void(engine::Node*, int, int)> onParticleEmit;
    std::function<void()> onAllActEnd;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;
    int _flyNum = 0;

    static void Describe(engine::TypeInfo<UIImageFlyTo>& type);

    void Emit(glm::vec3 start, glm::vec3 end, int count, float seconds,
              std::function<void(engine::Node*, int, int)> callback);
    void Emit(glm::vec3 end, int count, float seconds);
    void Emit(int count, float seconds);

    void Wake() override;

private:
    engine::Routine Emission(glm::vec3 start, glm::vec3 end, int count, float seconds);
    void CopyEnded(engine::Node* copy, glm::vec3 scale);
};

}  // namespace KluvUI
