#pragma once
// The pooled glowing item that flies onto the pile: the end phase's bombs, the candy jar's and the
// rainbow beans' flights. Its icon shows the kind it carries; a rainbow flight swaps the trail and
// the burst colours for their rainbow entries.
//
//   {"name": "Particle_FlyingRainbowItem", "SfxFlyingItem": {"icon": "icon", "trailRenderer": "trail",
//    "startParticles": ".", "sprites": ["bomb/other", "bomb/line", "bomb/list", "bomb/cross", "bomb/bean"],
//    "trailTypes": ["additive", "rainbow"], "minMaxGradients": ["#FFFFFF", ...]}}
#include <string>
#include <string_view>
#include <vector>

#include "app/e_prop_type.h"
#include "engine/fx/min_max.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "utils/pool_easy.h"

class SfxFlyingItem : public engine::Component, public KluvBehaviour::BhvEasyPool::IPoolRecycle {
public:
    static constexpr std::string_view kTypeName = "SfxFlyingItem";

    engine::Ref<engine::SpriteRenderer> icon;
    /// Not used.
    engine::Ref<engine::SpriteRenderer> lightEffect;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> startParticles;
    /// Not used.
    engine::Ref<engine::Node> bubbleCircle;
    /// Icons by slot: 0 any other kind, 1 line bomb, 2 list bomb, 3 cross bomb, 4 rainbow bean.
    std::vector<std::string> sprites;
    /// Trail materials by name: 0 plain, 1 rainbow.
    std::vector<std::string> trailTypes;
    /// Burst start colours: 0 plain, 1 rainbow.
    std::vector<engine::MinMaxColour> minMaxGradients;

    static void Describe(engine::TypeInfo<SfxFlyingItem>& type);

    /// The icon slot of a kind.
    static int SpriteIndexOf(E_PropType type);

    void Init(E_PropType e_PropType, bool rainbowEffect);
    /// Forgets the trail and the burst of the last flight.
    void Dispose();

    void OnRecycleGet() override {}
    /// A flight stored early (its level ended) leaves nothing behind for its next take.
    void OnRecyclePut() override { Dispose(); }
};
