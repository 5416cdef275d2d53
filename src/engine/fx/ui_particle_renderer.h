#pragma once
// A particle system shown in a canvas: it simulates in its UI node's space, where a unit is a
// screen pixel, and the canvas draws it in hierarchy order among the other UI.
//
//   {"name": "sparkle", "rect": {"size": [200, 200]},
//    "UIParticleRenderer": {"startSize": [24, 40], "startSpeed": 300, "gravityModifier": 0.5,
//                           "renderer": {"sprite": "fx/star"}}}
#include <optional>

#include "engine/fx/particle_system.h"

namespace engine {

class UIParticleRenderer : public ParticleSystem {
public:
    /// Screen pixels a world unit: gravity (in units a second squared) acts at this scale.
    float pixelsPerUnit = 100;

    static void Describe(TypeInfo<UIParticleRenderer>& type) {
        type.Base<ParticleSystem>().Field("pixelsPerUnit", &UIParticleRenderer::pixelsPerUnit);
    }

    /// Submits the quads as one item of the canvas pass: `layer` is the canvas' sorting layer, the
    /// order is the context's running order (taken and advanced), `alpha` fades it (a canvas
    /// group), `clip` keeps it inside a mask. False when there was nothing to draw.
    bool SubmitCanvas(DrawContext& context, int layer, float alpha = 1.f,
                      std::optional<FloatRect> clip = std::nullopt,
                      const glm::mat4& toCanvas = glm::mat4(1.f));

    /// What the canvas calls for each node it draws: submits every enabled UIParticleRenderer on
    /// that node, in component order. False when none drew anything.
    static bool SubmitNode(const Node& node, DrawContext& context, int layer, float alpha = 1.f,
                           std::optional<FloatRect> clip = std::nullopt,
                           const glm::mat4& toCanvas = glm::mat4(1.f));

protected:
    float UnitScale() const override { return pixelsPerUnit; }
    bool DrawsInWorld() const override { return false; }
};

}  // namespace engine
