#include "ui_kit/waves/sine_colour.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui_kit/waves/mesh_lookup.h"

namespace KluvBehaviour {

namespace {

/// Shared start-up of the colour drivers: unit amplitude, the cycle shifted by half a period so
/// that a restart through Init begins at the resting colour.
void StartColourWave(SineBase& sine) {
    sine.SetMagnitude(1.f);
    sine.periodOffset = -sine.period / 2.f;
    sine.initialValue = sine.lastKnownValue = 0.5f * sine.Magnitude();
}

}  // namespace

/// The fields both colour drivers show, on top of the wave's own.
template <class Driver>
void DescribeColourWave(engine::TypeInfo<Driver>& type) {
    type.template Base<SineBase>()
        .Field("targetColor", &Driver::targetColor)
        .Field("currentColor", &Driver::currentColor);
}

glm::vec4 SineColourAt(glm::vec4 from, glm::vec4 to, float output) {
    const float t = std::clamp((output + 1.f) / 2.f, 0.f, 1.f);
    return from + (to - from) * t;
}

void MaterialSineColor::Describe(engine::TypeInfo<MaterialSineColor>& type) { DescribeColourWave(type); }

void MaterialSineColor::Wake() {
    // The phase starts at 0 with no random start offset: the start-up skips Init on purpose.
    AfterInit();
    meshRenderer = FindMeshMaterial(GetNode());
    if (meshRenderer) currentColor = meshRenderer->Colour(kMeshColour);
}

void MaterialSineColor::AfterInit() { StartColourWave(*this); }

void MaterialSineColor::UpdateFromPhase(float output) {
    if (meshRenderer) meshRenderer->SetColour(kMeshColour, SineColourAt(currentColor, targetColor, output));
}

}  // namespace KluvBehaviour

namespace KluvUI {

void UISineColor::Describe(engine::TypeInfo<UISineColor>& type) { KluvBehaviour::DescribeColourWave(type); }

void UISineColor::Wake() {
    AfterInit();
    graphic = GetNode()->GetComponent<engine::Graphic>();
}

void UISineColor::AfterInit() { KluvBehaviour::StartColourWave(*this); }

void UISineColor::UpdateFromPhase(float output) {
    if (graphic) graphic->SetColor(KluvBehaviour::SineColourAt(currentColor, targetColor, output));
}

}  // namespace KluvUI
