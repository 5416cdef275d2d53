#pragma once
// The pooled juice drop that flies from a collected fruit to its cup; and two world-space cup
// pieces that are placed in scenes by hand and driven by nothing in code.
//
//   {"name": "FlyingFoodTrail", "SfxFlyingFood": {"icon": "icon", "trailRenderer": ".", "spriteAtlas":
//   "fruit"}}
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/pool_easy.h"

class SfxFlyingFood : public engine::Component, public KluvBehaviour::BhvEasyPool::IPoolRecycle {
public:
    static constexpr std::string_view kTypeName = "SfxFlyingFood";

    engine::Ref<engine::SpriteRenderer> icon;
    /// Not used.
    engine::Ref<engine::SpriteRenderer> lightEffect;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> startParticles;
    /// The atlas of fruit icons, whose frames are named by type id.
    std::string spriteAtlas = "fruit";

    static void Describe(engine::TypeInfo<SfxFlyingFood>& type);

    void Init(int fruitIndex);
    void Dispose();

    void OnRecycleGet() override {}
    /// A drop stored early (its level ended) leaves no trail behind for its next flight.
    void OnRecyclePut() override { Dispose(); }
};

/// A world-space cup whose water rises by playing its animation up to the progress.
class CupItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CupItem";

    engine::Ref<engine::SpriteRenderer> trsWater;
    engine::Ref<engine::SpriteRenderer> trsSurface;
    engine::Ref<engine::Animator> mAor;
    bool isDirty = false;
    float mProgress = 0;

    static void Describe(engine::TypeInfo<CupItem>& type);

    void RefreshColor(glm::vec4 water, glm::vec4 surface);
    float progress() const { return mProgress; }
    void SetProgress(float value);
    void Reset() {}

    void Wake() override;
    void Start() override;
    void Update() override;
};

/// A particle emitter that shoots juice toward a target, one particle a second.
class FruitJuice : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FruitJuice";

    engine::Ref<engine::Node> target;
    /// Not read.
    float force = 10;
    engine::Ref<engine::ParticleSystem> particleSystem;

    static void Describe(engine::TypeInfo<FruitJuice>& type);

    engine::Routine DelayShoot();
    void ResetRotation();

    void Start() override;
};
