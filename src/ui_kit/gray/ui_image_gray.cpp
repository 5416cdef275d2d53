/*
 * Greys images through a material of the component's own, made on wake, whose grey ratio is moved
 * between 0 and 1. UIImageGray gives one material to all the images it gathers, UIImageGraySingle
 * to its node's image alone.
 */
#include "ui_kit/gray/ui_image_gray.h"

#include "engine/scene/node.h"
#include "ui_kit/gray/gray_gather.h"

namespace KluvUI {

// The keyword stays on from the start and the ratio of 0 keeps the normal look, so greying later
// needs only the one property.
std::shared_ptr<engine::Material> MakeGrayMaterial(const std::string& shader) {
    auto material = engine::Material::Create(shader.empty() ? "ui" : shader);
    material->EnableKeyword(kGreyKeyword);
    material->SetFloat(kGreyRatio, 0);
    return material;
}

void UIImageGray::Describe(engine::TypeInfo<UIImageGray>& type) {
    type.Field("shaderGray", &UIImageGray::shaderGray)
        .Field("exitGrayArr", &UIImageGray::exitGrayArr)
        .Method("isGray", &UIImageGray::SetIsGray)
        .Method("SetIsGray", &UIImageGray::SetIsGray);
}

void UIImageGray::Wake() {
    mat = MakeGrayMaterial(shaderGray);
    // Every image shares the one material, so one property greys them all.
    for (engine::UiImage* image : GatherForGray(GetNode(), exitGrayArr)) image->SetMaterial(mat);
    SetIsGray(false);
}

void UIImageGray::SetIsGray(bool gray) {
    // There is no material before Wake, so an earlier call is ignored, and Wake itself ends in the
    // normal look.
    if (mat) mat->SetFloat(kGreyRatio, gray ? 1.f : 0.f);
}

void UIImageGraySingle::Describe(engine::TypeInfo<UIImageGraySingle>& type) {
    type.Field("shaderGray", &UIImageGraySingle::shaderGray)
        .Method("isGray", &UIImageGraySingle::SetIsGray)
        .Method("SetIsGray", &UIImageGraySingle::SetIsGray);
}

void UIImageGraySingle::Wake() {
    mat = MakeGrayMaterial(shaderGray);
    if (auto* image = GetNode()->GetComponent<engine::UiImage>()) image->SetMaterial(mat);
    SetIsGray(false);
}

void UIImageGraySingle::SetIsGray(bool gray) {
    if (mat) mat->SetFloat(kGreyRatio, gray ? 1.f : 0.f);
}

}  // namespace KluvUI
