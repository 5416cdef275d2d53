#pragma once
// The sun of a 3D scene: light of one colour arriving along the node's forward, plus the ambient
// light that fills the shadowed sides.
//
//   {"name": "Sun", "rot": [50, -30, 0],
//    "DirectionalLight": {"colour": "#FFE8C8", "intensity": 1.1, "ambientColour": "#8C7A78"}}
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

/// What a lit mesh needs of the light when it is drawn; no light leaves meshes in their own
/// colours (ambient white, no sun).
struct LightState {
    /// The direction the light travels in, unit length.
    glm::vec3 direction{0.f, -1.f, 0.f};
    /// Colour times intensity.
    glm::vec3 colour{0.f};
    glm::vec3 ambient{1.f};
};

class DirectionalLight : public Component {
public:
    static constexpr const char* kTypeName = "DirectionalLight";

    ~DirectionalLight() override;

    /// The first enabled light in an active node, or null.
    static DirectionalLight* Main();
    /// The light meshes are drawn with now: Main()'s, or the plain one when there is none.
    static LightState Current();

    LightState State() const;

    static void Describe(TypeInfo<DirectionalLight>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    glm::vec4 colour_{1.f, 0.95f, 0.86f, 1.f};
    float intensity_ = 1.f;
    glm::vec4 ambientColour_{0.52f, 0.47f, 0.46f, 1.f};
};

}  // namespace engine
