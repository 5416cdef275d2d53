#pragma once
// A cover over the whole screen, drawn after every canvas by the render system: an iris that
// closes on the screen's centre as the effect factor goes from 0 (all visible) to 1 (covered).
// Only one cover shows at a time; the one enabled last wins.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>

#include "engine/scene/component.h"

class UITransitionEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITransitionEffect";

    /// The cover's colour, straight alpha.
    glm::vec4 colour{1.f, 0.75f, 0.35f, 1.f};
    /// Where the iris closes, as fractions of the screen from the bottom-left.
    glm::vec2 centre{0.5f, 0.5f};
    /// Width of the iris's soft edge in window pixels.
    float softness = 24.f;

    /// 0 shows the scene, 1 covers it. Set it through SetEffectFactor, which clamps it.
    float effectFactor = 0.f;

    float EffectFactor() const { return effectFactor; }
    void SetEffectFactor(float factor);

    static void Describe(engine::TypeInfo<UITransitionEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Apply();

    static inline engine::Ref<UITransitionEffect> s_shown;
};
