#pragma once
// The level-pass banner the end phase of a won level opens: an animation whose events play the
// star, rainbow and bomb effects and finally hide the banner.
#include <string_view>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"

class UIPassLvAmn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPassLvAmn";
    static constexpr const char* kState = "passLvAmn";

    engine::Ref<engine::ParticleSystem> psTop;
    engine::Ref<engine::ParticleSystem> psBottom;
    engine::Ref<engine::ParticleSystem> psRainbow;
    engine::Ref<engine::ParticleSystem> psBomb;
    engine::Ref<engine::Animator> animator;

    static void Describe(engine::TypeInfo<UIPassLvAmn>& type);

    /// Returns at once; the end phase goes on while the banner plays.
    void Open();
    void Close();
    void PSStarTop();
    void PSStarBottom();
    void PSStarRainbow();

private:
    void Wake() override;
};
