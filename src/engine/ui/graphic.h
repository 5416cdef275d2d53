#pragma once
// The base of everything a canvas draws: a colour, a material, a mesh kept until its inputs
// change, and the pointer's hit test.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/node.h"
#include "engine/tween/targets.h"
#include "engine/ui/raycast_target.h"

namespace engine {

class Canvas;

/// What a canvas hands each graphic while it walks its tree: the alpha of the canvas groups above
/// and the clip of the masks above, in screen pixels.
struct GraphicDrawState {
    float alpha = 1.f;
    std::optional<FloatRect> clip{};
};

/// A mesh of the graphic with the texture it samples (a label spread over two atlas pages has two).
struct GraphicMesh {
    Mesh2D mesh;
    std::shared_ptr<Texture> texture;
};

class Graphic : public Component, public RaycastTarget, public ColorTarget {
public:
    /// Straight-alpha RGBA multiplied into the picture.
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color);
    /// Whether the pointer can hit it (see RaycastTarget).
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);

    /// A material of the renderer's library by name; empty draws with the plain sprite material.
    void SetMaterialName(std::string name);
    /// Uses this material itself, shared with whoever else holds it (a grey-out switching many
    /// images at once). Null goes back to the material by name.
    void SetMaterial(std::shared_ptr<Material> material);
    /// Changes for this graphic alone: the first one makes a private instance of the material, so
    /// a shared material stays untouched.
    void SetMaterialKeyword(std::string_view keyword, bool on);
    void SetMaterialFloat(std::string_view name, float value);
    /// The material it draws with (null: the renderer's default), making the instance if needed.
    std::shared_ptr<Material> RenderMaterial(MaterialLibrary& library);

    /// The meshes as they will be drawn (in screen pixels), made again first when stale.
    const std::vector<GraphicMesh>& Meshes();
    /// How many times the mesh was made, so tests can see that an unchanged graphic is not.
    int MeshBuildCount() const { return meshBuilds_; }

    Node* TargetNode() const override { return GetNode(); }
    bool HitTest(glm::vec2 screenPoint) const override;
    long long DrawOrder() const override;

    glm::vec4 TweenColor() const override { return color_; }
    void SetTweenColor(const glm::vec4& color) override { SetColor(color); }

    /// Used by canvases while they walk their trees.
    void Submit(DrawContext& context, const GraphicDrawState& state);
    void SetDrawOrder(long long order) { drawOrder_ = order; }

    static void Describe(TypeInfo<Graphic>& type);

protected:
    /// Appends the graphic's triangles, in world space, for its node's local rectangle.
    virtual void BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) = 0;
    /// Inputs the base cannot watch (a label's glyph atlas): true when the mesh must be made again.
    virtual bool ContentStale() { return false; }
    /// Something about the graphic's content changed: remake the mesh and, when the size it asks
    /// for in a layout may change, lay its layout root out again.
    void ContentChanged(bool affectsLayout);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register(bool on);
    void RebuildIfStale();

    glm::vec4 color_{1.f};
    bool raycastTarget_ = true;
    std::string materialName_;
    std::vector<std::string> materialKeywords_;
    std::map<std::string, float> materialFloats_;

    std::shared_ptr<Material> shared_;    // set in code
    std::shared_ptr<Material> base_;      // what the instance was made from
    std::shared_ptr<Material> instance_;  // private copy carrying this graphic's changes
    std::vector<std::string> appliedKeywords_;
    bool materialDirty_ = true;

    std::vector<GraphicMesh> meshes_;
    std::vector<Vertex> faded_;
    bool meshDirty_ = true;
    uint64_t builtVersion_ = 0;
    Rect2 builtRect_{};
    int meshBuilds_ = 0;
    bool registered_ = false;
    long long drawOrder_ = -1;
    mutable glm::mat4 inverse_{1.f};
    mutable uint64_t inverseVersion_ = 0;
};

}  // namespace engine
