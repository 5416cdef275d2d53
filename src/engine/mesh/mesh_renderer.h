#pragma once
// A lit, textured mesh drawn in the world by every camera that sees its node's layer. Meshes are
// depth-tested among themselves and lie behind the camera's sprites and all UI.
//
//   {"name": "counter", "layer": "Wall",
//    "MeshRenderer": {"mesh": "models/house/counter_2", "mainTexture": "textures/house/counter_2",
//                     "occlusionMap": "textures/house/counter_2_ao", "colour": "#FFFFFF"}}
//
// Missing textures draw white. The renderer always has a material of its own, so changing it never
// changes another renderer.
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/mesh/mesh.h"
#include "engine/render/material.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component, public WorldDrawable {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    MeshRenderer();
    ~MeshRenderer() override;

    /// The mesh drawn now: the one the "mesh" path names once it has been looked
    /// up (when the renderer wakes with a resource library running, else at its first draw).
    std::shared_ptr<engine::Mesh> Mesh() const { return mesh_; }
    const std::string& MeshPath() const { return meshPath_; }
    void SetMeshPath(std::string path);

    /// This renderer's own material ("_MainTex", "_OcclusionMap", "_Color", "_Specular",
    /// "_Glossiness").
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    /// Multiplied into the surface: the material's "_Color".
    void SetColour(glm::vec4 colour) { material_->SetColour("_Color", colour); }

    Node* DrawNode() const override { return GetNode(); }
    void SubmitWorld(DrawContext& context) override;

    static void Describe(TypeInfo<MeshRenderer>& type);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Looks up what the paths name, once for each path given.
    void Resolve();

    std::string meshPath_;
    std::string mainTexturePath_;
    std::string occlusionPath_;
    glm::vec4 colour_{1.f};

    std::shared_ptr<Material> material_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::string resolvedMesh_;
    std::string resolvedMain_;
    std::string resolvedOcclusion_;
};

}  // namespace engine
