/*
 * Moves texture offsets by speed times frame time. UVLooper looks its material up again on each
 * frame that has time and keeps the running offset in that material. UIScrollImage instead creates
 * a material in Wake, keeps the offset in its own field and writes it out in Update, then detaches
 * the material in OnDestroy.
 */
#include "ui_kit/waves/texture_scroll.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "ui_kit/waves/mesh_lookup.h"

namespace {
float FrameSeconds() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }
}  // namespace

namespace KluvBehaviour {

void UVLooper::Describe(engine::TypeInfo<UVLooper>& type) {
    type.Field("uvSpeed", &UVLooper::uvSpeed).Field("runInEditor", &UVLooper::runInEditor);
}

std::shared_ptr<engine::Material> UVLooper::OwnMaterial() const {
    engine::Node* node = GetNode();
    if (auto material = FindMeshMaterial(node)) return material;
    // A sprite makes its own instance here, so a shared material is never scrolled for everyone.
    if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) return sprite->GetMaterial();
    return nullptr;
}

void UVLooper::Update() {
    const float dt = FrameSeconds();
    if (dt == 0) return;
    if (auto material = OwnMaterial()) material->SetTextureOffset(material->TextureOffset() + uvSpeed * dt);
}

}  // namespace KluvBehaviour

namespace KluvUI {

void UIScrollImage::Describe(engine::TypeInfo<UIScrollImage>& type) {
    type.Field("velocity", &UIScrollImage::velocity).Field("offset", &UIScrollImage::offset);
}

void UIScrollImage::Wake() {
    image = GetNode()->GetComponent<engine::UiImage>();
    if (!image) return;
    material_ = engine::Material::Create(std::string(kShader));
    image->SetMaterial(material_);
}

void UIScrollImage::Update() {
    // Subtracted, so velocity 1 over half a second takes the offset from 0 to -0.5. It advances
    // even when there is no image to show it.
    offset -= velocity * FrameSeconds();
    if (material_) material_->SetTextureOffset(offset);
}

void UIScrollImage::OnDestroy() {
    // The image lets go of the material before this component drops its own reference.
    if (image && material_) image->SetMaterial(nullptr);
    material_.reset();
}

}  // namespace KluvUI
