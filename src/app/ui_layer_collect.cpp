/*
 * Finds a layer's windows among its direct children and picks and builds templates for those not
 * made yet. FindTemplate asks TemplateCarries about each listed path; that reads the template's
 * JSON and matches the root's keys against registered types without building a node. PlaceTemplate
 * then instantiates a chosen path and resets its transform. When the layer wakes with hideOnStart
 * set, each child is switched on or off by its presence in mEnterList.
 */
#include "app/ui_layer_collect.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"

void UILayerCollect::Describe(engine::TypeInfo<UILayerCollect>& type) {
    type.Field("hideOnStart", &UILayerCollect::hideOnStart)
        .Field("mTemplateList", &UILayerCollect::mTemplateList)
        .Field("mEnterList", &UILayerCollect::mEnterList)
        .Field("trsRoot", &UILayerCollect::trsRoot);
}

void UILayerCollect::Wake() {
    if (!hideOnStart) return;
    for (engine::Node* child : GetNode()->Children()) {
        // With an empty mEnterList no child is listed, so all of them are hidden.
        const bool listed =
            std::any_of(mEnterList.begin(), mEnterList.end(),
                        [child](const engine::Ref<engine::Node>& entry) { return entry == child; });
        child->SetActive(listed);
    }
}

engine::Node* UILayerCollect::windowParent() const {
    if (engine::Node* root = trsRoot.Get()) return root;
    return GetNode();
}

engine::Node* UILayerCollect::GetWindowByName(std::string_view name) const {
    for (engine::Node* child : GetNode()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

int UILayerCollect::GetActiveNum() const {
    int count = 0;
    for (engine::Node* child : GetNode()->Children())
        if (child->ActiveSelf()) ++count;
    return count;
}

std::optional<std::string> UILayerCollect::FindTemplate(std::string_view typeName) const {
    // The list order decides when several templates carry the type: the first match wins.
    for (const std::string& path : mTemplateList)
        if (TemplateCarries(path, typeName)) return path;
    return std::nullopt;
}

namespace {

bool IsOrDerives(const engine::TypeInfoBase* type, std::string_view name) {
    // Climbs from the type through its bases, so a key naming a type derived from the wanted one
    // matches too. A null type skips the loop and gives false.
    for (; type; type = type->Base())
        if (type->Name() == name) return true;
    return false;
}

}  // namespace

bool UILayerCollect::TemplateCarries(const std::string& path, std::string_view typeName) {
    if (!engine::Engine::Exists()) return false;
    std::string error;
    // Listed paths leave out the folder: "windows/ui_game" is read here as
    // "templates/windows/ui_game", while PlaceTemplate passes the bare path to Instantiate.
    auto json = engine::Engine::Current().LoadJson("templates/" + path, &error);
    if (!json || !json->is_object()) return false;
    engine::LoadContext ctx("templates/" + path);
    const nlohmann::ordered_json root = engine::ExpandTemplate(*json, ctx);
    if (!root.is_object()) return false;
    for (const auto& [key, value] : root.items())
        if (IsOrDerives(engine::TypeRegistry::Find(key), typeName)) return true;
    return false;
}

engine::Node* UILayerCollect::PlaceTemplate(const std::string& path, engine::Node* parent, bool active) {
    engine::Node* made = engine::Instantiate(path, parent);
    if (!made) return nullptr;
    made->SetLocalScale({1, 1, 1});
    // glm::quat takes w first, so these values are the identity rotation.
    made->SetLocalRotation(glm::quat(1, 0, 0, 0));
    made->SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* rect = made->Rect()) {
        // Zero offsets on both corners: a stretched window fills its parent.
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    made->SetActive(active);
    return made;
}
