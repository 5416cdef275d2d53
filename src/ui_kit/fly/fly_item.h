#pragma once
// Copies of an item's icon that burst out where the item was earned and fly to where it goes:
// UIFlyItem on the canvas, FlyItem in the world (with a curved path as a third flight kind). The
// emitter's first child is the template; finished copies are kept for reuse or destroyed.
//
//   {"name": "UIFlyItem", "UIFlyItem": {"isPool": true, "spawnType": 1}, "children": [{"use": "ui/coin"}]}
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/fly/fly_motion.h"
#include "utils/pool_support.h"

namespace KluvUI {

/// What the two emitters share.
class FlyEmitter : public engine::Component {
public:
    using SpawnType = FlySpawn;
    using MoveType = FlyMove;

    /// The emitter's first child when left empty.
    engine::Ref<engine::Node> cloneObject;
    bool isPool = false;
    int initCacheSize = 5;
    KluvUtils::NodeStack stack;
    glm::vec3 startPosition{0.f};
    glm::vec3 targetPosition{0.f};
    engine::Ref<engine::Node> targetObject;
    /// Copies of an emission that asks for 0.
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    bool burstMode = true;  // kept for data; nothing reads it
    /// Each copy as it is taken: the copy, its number and the emission's count.
    std::function<void(engine::Node*, int, int)> onParticleEmit;
    /// Each copy as it finishes, before it is stored.
    std::function<void(engine::Node*)> onActEnd;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;
    glm::vec3 originScale{1.f};

    static void Describe(engine::TypeInfo<FlyEmitter>& type);

    /// Each does nothing while the emitter is not active and enabled. This one stores the
    /// callback, both points, the count and the duration, then emits.
    void Emit(glm::vec3 start, glm::vec3 end, int count, float seconds,
              std::function<void(engine::Node*, int, int)> callback);
    /// From the stored start point.
    void Emit(glm::vec3 end, int count, float seconds);
    /// From the emitter to `targetObject` (the origin when it is unset).
    void Emit(int count, float seconds);

    /// A stored copy or a new one, active under the emitter where the template stands.
    engine::Node* Get();
    /// Stores the copy (with isPool) or lets it go.
    void Put(engine::Node* copy);

    void Wake() override;

protected:
    /// Without isPool, after the stack was cleared.
    virtual void Discard(engine::Node* copy) = 0;
    /// A copy finished its flight; `left` counts its emission's copies still flying.
    virtual void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) = 0;
    virtual bool WorldJump() const = 0;
    /// Whether the template is switched off on wake.
    virtual bool HideTemplate(bool fromFirstChild) const = 0;

private:
    engine::Routine Emission(glm::vec3 start, glm::vec3 end, int count, float seconds);
};

class UIFlyItem : public FlyEmitter {
public:
    static constexpr std::string_view kTypeName = "UIFlyItem";
    /// With the last copy, once every copy of the emission has finished.
    std::function<void(engine::Node*)> onAllActEnd;

    static void Describe(engine::TypeInfo<UIFlyItem>& type);

protected:
    void Discard(engine::Node* copy) override;
    void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) override;
    bool WorldJump() const override { return false; }
    bool HideTemplate(bool) const override { return true; }
};

class FlyItem : public FlyEmitter {
public:
    static constexpr std::string_view kTypeName = "FlyItem";
    static void Describe(engine::TypeInfo<FlyItem>& type);

protected:
    /// A world emitter without a pool is spent with its first copy: it goes with all its copies.
    void Discard(engine::Node* copy) override;
    void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) override;
    bool WorldJump() const override { return true; }
    bool HideTemplate(bool fromFirstChild) const override { return fromFirstChild; }
};

}  // namespace KluvUI
