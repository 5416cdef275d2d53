/*
 * Lights enter a shared list when enabled and leave it when disabled or destroyed; the first one
 * still active supplies the frame's light state. Enabling order therefore decides which of several
 * lights wins.
 */
#include "engine/mesh/directional_light.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Enabled lights in the order they were enabled; a light leaves it when disabled or freed, so the
// list is empty again once the engine's scenes are gone.
std::vector<DirectionalLight*>& EnabledLights() {
    static std::vector<DirectionalLight*> lights;
    return lights;
}

}  // namespace

void DirectionalLight::Describe(TypeInfo<DirectionalLight>& type) {
    type.Field("colour", &DirectionalLight::colour_)
        .Field("intensity", &DirectionalLight::intensity_)
        .Field("ambientColour", &DirectionalLight::ambientColour_);
}

DirectionalLight::~DirectionalLight() { std::erase(EnabledLights(), this); }

void DirectionalLight::OnEnable() {
    // Enabling a light that is already listed keeps its place and adds no duplicate.
    if (std::find(EnabledLights().begin(), EnabledLights().end(), this) == EnabledLights().end())
        EnabledLights().push_back(this);
}

void DirectionalLight::OnDisable() { std::erase(EnabledLights(), this); }

DirectionalLight* DirectionalLight::Main() {
    for (DirectionalLight* light : EnabledLights())
        if (light->IsActiveAndEnabled()) return light;
    return nullptr;
}

LightState DirectionalLight::Current() {
    if (DirectionalLight* light = Main()) return light->State();
    // With no active light, callers get LightState's defaults.
    return {};
}

LightState DirectionalLight::State() const {
    LightState state;
    if (const Node* node = GetNode()) {
        glm::vec3 forward = node->Forward();
        // Normalizing a near-zero vector would divide by almost nothing, so the default direction
        // stays.
        if (glm::length(forward) > 1e-6f) state.direction = glm::normalize(forward);
    }
    // Alpha acts as a further strength: red 1, alpha 0.5 and intensity 2 give 1. Intensity does
    // not scale the ambient term.
    state.colour = glm::vec3(colour_) * colour_.a * intensity_;
    state.ambient = glm::vec3(ambientColour_) * ambientColour_.a;
    return state;
}

}  // namespace engine
