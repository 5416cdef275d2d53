#include "engine/mesh/mesh_renderer.h"

#include "engine/assets/resources.h"
#include "engine/mesh/directional_light.h"
#include "engine/mesh/mesh_drawing.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::meshPath_)
        .Field("mainTexture", &MeshRenderer::mainTexturePath_)
        .Field("occlusionMap", &MeshRenderer::occlusionPath_)
        .Field("colour", &MeshRenderer::colour_);
}

MeshRenderer::MeshRenderer() : material_(Material::Create(kLitMeshShader)) {
    material_->SetBlend(BlendMode::Opaque);
}

MeshRenderer::~MeshRenderer() {
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

void MeshRenderer::Wake() {
    // The data's colour becomes the material's; code changes it through SetColour after.
    SetColour(colour_);
    Resolve();
}

void MeshRenderer::OnEnable() {
    if (RenderSystem* render = RenderSystem::Current()) render->AddWorldDrawable(this);
}

void MeshRenderer::OnDisable() {
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

void MeshRenderer::SetMeshPath(std::string path) {
    meshPath_ = std::move(path);
    mesh_.reset();
    resolvedMesh_.clear();
}

void MeshRenderer::Resolve() {
    Resources* resources = Resources::Current();
    if (!resources) return;
    if (resolvedMesh_ != meshPath_) {
        resolvedMesh_ = meshPath_;
        mesh_ = meshPath_.empty() ? nullptr : resources->Load<engine::Mesh>(meshPath_);
    }
    // Pictures become textures, which needs the renderer's context: only while drawing.
    if (!RenderSystem::Current()) return;
    auto picture = [&](const std::string& path, std::string& resolved, std::string_view property) {
        if (resolved == path) return;
        resolved = path;
        if (!path.empty()) material_->SetTexture(property, resources->Load<Texture>(path));
    };
    picture(mainTexturePath_, resolvedMain_, Material::kMainTexture);
    picture(occlusionPath_, resolvedOcclusion_, kOcclusionMap);
}

void MeshRenderer::SubmitWorld(DrawContext& context) {
    Resolve();
    if (!mesh_ || mesh_->Indices().empty() || !GetNode()) return;
    LitMeshDraw draw{mesh_, material_, context.WorldTransform(*GetNode()), DirectionalLight::Current(),
                     context.viewPosition};
    // The draw holds its own copies: a renderer destroyed before the flush leaves it whole. The
    // material is shared, so a change made later in the same frame still shows in this one.
    context.renderer.SubmitMesh(std::move(draw));
}

}  // namespace engine
