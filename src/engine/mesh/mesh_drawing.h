#pragma once
// Drawing one lit mesh: the "mesh_lit" shader and the draw the mesh renderer hands the renderer.
#include <glm/mat4x4.hpp>

#include <memory>

#include "engine/mesh/directional_light.h"
#include "engine/mesh/mesh.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"

namespace engine {

/// The lit mesh shader: vertex colour x "_MainTex" x "_Color" x (ambient x "_OcclusionMap" +
/// the sun's diffuse light), with a soft highlight ("_Specular", "_Glossiness").
ShaderSource LitMeshShader();
inline constexpr const char* kLitMeshShader = "mesh_lit";
inline constexpr std::string_view kOcclusionMap = "_OcclusionMap";

/// Everything one draw needs, copied when the mesh is submitted so the draw outlives nothing.
struct LitMeshDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    glm::mat4 model{1.f};
    LightState light;
    glm::vec3 viewPosition{0.f};

    void operator()(const MeshPass& pass) const;
};

}  // namespace engine
