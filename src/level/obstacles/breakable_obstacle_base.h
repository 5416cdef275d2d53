#pragma once
// An obstacle that takes a number of hits: from big groups collected beside it, from bomb blasts
// and from the big hammer. It shrinks and cracks as the hits come in, and breaks when none are left.
// Each kind supplies its own pictures and its own way of breaking.
//
//   {"name": "ice", "SpriteRenderer": {"sprite": "obstacles/ice"}, "BreakableObstacleItem": {
//    "spNormal": "obstacles/ice", "spBroken": "obstacles/ice_cracked", "maxTimes": 2, "mBrokenTimes": 2}}
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "level/obstacles/e_barrier_type.h"
#include "level/obstacles/obstacle_item.h"

class BreakableObstacleBase : public ObstacleItem {
public:
    /// Which hits count: every hit, or only those of bombs and the hammer.
    enum class E_EliminationMethod { Normal = 0, Bomb = 1 };

    E_BarrierType type = E_BarrierType::Ice_Circle_Fragile;
    E_EliminationMethod eliminationMethod = E_EliminationMethod::Normal;
    /// Full sprite names of the intact and the cracked picture; empty keeps what is shown.
    std::string spNormal;
    std::string spBroken;
    int maxTimes = 1;
    /// The node's scale with every hit left and with none left.
    float maxScale = 1;
    float minScale = 1;
    /// The reach at scale 1.
    float maxRadius = 2.2f;
    engine::Ref<engine::ParticleSystem> psHited;
    /// Hits left; the layout stores it.
    int mBrokenTimes = 1;
    /// How long the hit effect plays, from its emitters.
    float mParticleMaxTime = 0;

    static void Describe(engine::TypeInfo<BreakableObstacleBase>& type);

    int brokenTimes() const { return mBrokenTimes; }
    void SetBrokenTimes(int value) { mBrokenTimes = value; }
    /// The reach at the current size.
    float radius() const;
    /// Set from the first death on, until the next set-up.
    bool isDying() const { return mIsDying; }

    virtual void RefreshSprite() = 0;
    /// Break sound, the node hidden, the obstacle's group told.
    virtual void HandleBroken();
    virtual void Hited(E_EliminationMethod inEliminationMethod);
    /// Ready for a new level: hits capped, shown, picture and size refreshed.
    virtual void Init();

    bool IsCanElimination(E_EliminationMethod inEliminationMethod) const;
    void HitedSound();
    /// No hits left, one obstacle fewer on the board, then the kind's own break. Only the first
    /// call of a level acts: an obstacle that is still opening can be reached again by its group.
    void HandleDie();
    void RefreshScale();
    engine::Routine PSHited();

    void Wake() override;

protected:
    /// The longest start lifetime over the enabled emitters of the hit effect.
    void CalculatePSTime();

private:
    bool mIsDying = false;
};
