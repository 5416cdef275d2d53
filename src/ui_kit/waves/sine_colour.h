#pragma once
// Wave drivers on colour: a mesh's material colour or a UI graphic's colour swings between a
// resting colour (wave at its lowest) and a target colour (wave at its highest).
#include <glm/vec4.hpp>

#include <string_view>

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "ui_kit/waves/sine_base.h"

namespace KluvBehaviour {

/// The colour between `from` (t = 0) and `to` (t = 1) for a wave output in [-1, 1].
glm::vec4 SineColourAt(glm::vec4 from, glm::vec4 to, float output);

class MaterialSineColor : public SineBase {
public:
    static constexpr std::string_view kTypeName = "MaterialSineColor";

    glm::vec4 targetColor{1.f, 0.f, 0.f, 1.f};
    /// The resting colour; replaced by the material's own when the component wakes.
    glm::vec4 currentColor{1.f};
    /// The own material of the node's mesh renderer, found when the component wakes.
    std::shared_ptr<engine::Material> meshRenderer;

    static void Describe(engine::TypeInfo<MaterialSineColor>& type);
    void Wake() override;

protected:
    void AfterInit() override;
    void UpdateFromPhase(float output) override;
};

}  // namespace KluvBehaviour

namespace KluvUI {

class UISineColor : public KluvBehaviour::SineBase {
public:
    static constexpr std::string_view kTypeName = "UISineColor";

    glm::vec4 targetColor{1.f, 0.f, 0.f, 1.f};
    glm::vec4 currentColor{1.f};
    engine::Ref<engine::Graphic> graphic;

    static void Describe(engine::TypeInfo<UISineColor>& type);
    void Wake() override;

protected:
    void AfterInit() override;
    void UpdateFromPhase(float output) override;
};

}  // namespace KluvUI
