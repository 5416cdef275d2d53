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

/// The flight every emitter shares: where copies start and land, how they spread and the
/// emission that takes, launches and lands them. Emitters differ in where copies come from, how
/// a shot is shaped and what a landing does.
class FlyLauncher : public engine::Component {
public:
    using SpawnType = FlySpawn;
    using MoveType = FlyMove;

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
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    /// Each does nothing while the emitter is not active and enabled. This one stores the
    /// callback, both points, the count and the duration, then emits.
    void Emit(glm::vec3 start, glm::vec3 end, int count, float seconds,
              std::function<void(engine::Node*, int, int)> callback);
    /// From the stored start point.
    void Emit(glm::vec3 end, int count, float seconds);
    /// From the emitter to `targetObject` (the origin when it is unset).
    void Emit(int count, float seconds);

protected:
    /// Describes the flight fields, in data order, on an emitter's type.
    template <class T>
    static void DescribeFlight(engine::TypeInfo<T>& type) {
        type.template Field<glm::vec3>("startPosition", &T::startPosition)
            .template Field<glm::vec3>("targetPosition", &T::targetPosition)
            .template Field<engine::Ref<engine::Node>>("targetObject", &T::targetObject)
            .template Field<int>("emitCount", &T::emitCount)
            .template Field<float>("emitTime", &T::emitTime)
            .template Field<float>("duration", &T::duration)
            .template Field<float>("moveDelayTime", &T::moveDelayTime)
            .template Field<float>("radiusMin", &T::radiusMin)
            .template Field<float>("radiusMax", &T::radiusMax)
            .template Field<bool>("burstMode", &T::burstMode)
            .template Field<SpawnType>("spawnType", &T::spawnType)
            .template Field<MoveType>("moveType", &T::moveType);
    }

    /// A copy for the next shot, or null when none can be had.
    virtual engine::Node* TakeCopy() = 0;
    /// The emitter's own rules for a shot filled in from the fields.
    virtual void ShapeShot(FlyShot& shot) const = 0;
    /// An emission of `count` copies begins.
    virtual void EmissionStarted(int) {}
    /// A copy of the emission was lost before its flight; `left` counts the copies still flying.
    virtual void CopyMissed(int) {}
    /// A copy finished its flight; `left` counts its emission's copies still flying.
    virtual void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) = 0;

private:
    engine::Routine Emission(glm::vec3 start, glm::vec3 end, int count, float seconds);
};

/// What the two pooled emitters share.
class FlyEmitter : public FlyLauncher {
public:
    /// The emitter's first child when left empty.
    engine::Ref<engine::Node> cloneObject;
    bool isPool = false;
    int initCacheSize = 5;
    KluvUtils::NodeStack stack;
    /// Each copy as it finishes, before it is stored.
    std::function<void(engine::Node*)> onActEnd;
    /// With the last copy, once every copy of the emission has finished.
    std::function<void(engine::Node*)> onAllActEnd;
    glm::vec3 originScale{1.f};

    static void Describe(engine::TypeInfo<FlyEmitter>& type);

    /// A stored copy or a new one, active under the emitter where the template stands.
    engine::Node* Get();
    /// Stores the copy (with isPool) or lets it go.
    void Put(engine::Node* copy);

    void Wake() override;

protected:
    engine::Node* TakeCopy() override { return Get(); }
    void ShapeShot(FlyShot& shot) const override;
    /// Tells the callbacks, then stores the copy at the given scale unless one of them took it.
    void CopyEnded(engine::Node* copy, glm::vec3 scale, int left) override;
    /// The scale a copy takes on top of the template's: the canvas's above the emitter.
    virtual float CopyScale() const;
    /// Without isPool, after the stack was cleared.
    virtual void Discard(engine::Node* copy) = 0;
    virtual bool WorldJump() const = 0;
    /// Whether the template is switched off on wake.
    virtual bool HideTemplate(bool fromFirstChild) const = 0;
};

class UIFlyItem : public FlyEmitter {
public:
    static constexpr std::string_view kTypeName = "UIFlyItem";

    static void Describe(engine::TypeInfo<UIFlyItem>& type);

protected:
    void Discard(engine::Node* copy) override;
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
    bool WorldJump() const override { return true; }
    bool HideTemplate(bool fromFirstChild) const override { return fromFirstChild; }
};

}  // namespace KluvUI
