#include "home/model_mesh_ctrl.h"

#include <nlohmann/json.hpp>

#include "engine/fx/particle_system.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/platform/log.h"
#include "engine/scene/type_info.h"
#include "utils/my_random.h"

namespace {

/// The entry of a style array, or null when the array leaves the aspect alone or the index is
/// outside it (reported: the table and the scene disagree).
const std::string* StyleEntry(const std::vector<std::string>& entries, int index, const engine::Node* slot,
                              const char* what) {
    if (entries.empty()) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        engine::Problems::Report(
            fmt::format("house slot {} has no {} for style {}", slot->Name(), what, index));
        return nullptr;
    }
    return &entries[static_cast<size_t>(index)];
}

}  // namespace

void ModelMeshCtrl::Describe(engine::TypeInfo<ModelMeshCtrl>& type) {
    type.Field("modelMaterialData", &ModelMeshCtrl::modelMaterialData)
        .Field("viewPoint", &ModelMeshCtrl::viewPoint)
        .Field("sfxPoint", &ModelMeshCtrl::sfxPoint)
        .Method("SetSkin", &ModelMeshCtrl::SetSkin)
        .Method("PlayEffect", &ModelMeshCtrl::PlayEffect);
}

void ModelMeshCtrl::Wake() {
    engine::Node* node = GetNode();
    if (!viewPoint) {
        engine::Node* point = node->Find("point");
        viewPoint = point ? point : node->GetChild(0);
    }
    if (!sfxPoint) sfxPoint = node->Find("sfx");
}

void ModelMeshCtrl::SetSkin(int index) {
    const engine::Node* slot = GetNode();
    const std::string* texture = StyleEntry(modelMaterialData.textures, index, slot, "texture");
    const std::string* occlusion = StyleEntry(modelMaterialData.aoTextures, index, slot, "occlusion texture");
    const std::string* mesh = StyleEntry(modelMaterialData.meshes, index, slot, "mesh");
    // Pictures are named by path and become textures at the renderer's next draw, which is when
    // the drawing context exists.
    nlohmann::ordered_json pictures = nlohmann::ordered_json::object();
    if (texture) pictures["mainTexture"] = *texture;
    if (occlusion) pictures["occlusionMap"] = *occlusion;
    const engine::TypeInfoBase& described = engine::TypeRegistry::Get<engine::MeshRenderer>();
    for (engine::MeshRenderer* renderer : slot->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!pictures.empty()) {
            engine::LoadContext context("house slot " + slot->Name());
            described.ReadFields(pictures, renderer, context);
        }
        if (mesh) renderer->SetMeshPath(*mesh);
    }
}

void ModelMeshCtrl::PlayEffect() {
    engine::Node* point = sfxPoint.Get();
    if (!point) return;
    for (engine::ParticleSystem* effect : point->GetComponentsInChildren<engine::ParticleSystem>(true))
        effect->Play(false);
}

void ModelMeshGroupCtrl::Describe(engine::TypeInfo<ModelMeshGroupCtrl>& type) {
    type.Method("SetAllSkin", &ModelMeshGroupCtrl::SetAllSkin).Method("Test", &ModelMeshGroupCtrl::Test);
}

void ModelMeshGroupCtrl::Start() {
    trackPoints = GetSlotTrackPoint();
    built_ = true;
}

// Active as the scene sets it out, not as woken so far: the house manager dresses the slots
// while the scene is still waking, before the slot models below it have.
std::vector<ModelMeshCtrl*> ModelMeshGroupCtrl::Slots() const {
    std::vector<ModelMeshCtrl*> slots;
    for (ModelMeshCtrl* slot : GetNode()->GetComponentsInChildren<ModelMeshCtrl>(true)) {
        bool active = slot->Enabled();
        for (const engine::Node* node = slot->GetNode(); active && node && node != GetNode();
             node = node->Parent())
            active = node->ActiveSelf();
        if (active && slot->GetNode() != GetNode()) slots.push_back(slot);
    }
    return slots;
}

void ModelMeshGroupCtrl::SetSkin(std::string_view slotKey, int index) {
    for (ModelMeshCtrl* slot : Slots())
        if (slot->GetNode()->Name() == slotKey) slot->SetSkin(index);
}

ModelMeshCtrl* ModelMeshGroupCtrl::GetModelMeshCtrl(std::string_view slotKey) const {
    for (ModelMeshCtrl* slot : Slots())
        if (slot->GetNode()->Name() == slotKey) return slot;
    return nullptr;
}

ModelMeshGroupCtrl::TrackPoints ModelMeshGroupCtrl::GetSlotTrackPoint() const {
    TrackPoints points;
    for (ModelMeshCtrl* slot : Slots()) {
        const std::string& key = slot->GetNode()->Name();
        // One entry a name: a later slot model of the same name is outside the data model.
        bool known = false;
        for (const auto& entry : points) known = known || entry.first == key;
        if (!known) points.emplace_back(key, slot->viewPoint);
    }
    return points;
}

engine::Node* ModelMeshGroupCtrl::GetSlotKeyPoint(std::string_view slotKey) {
    if (!built_) {
        trackPoints = GetSlotTrackPoint();
        built_ = true;
    }
    for (const auto& [key, point] : trackPoints)
        if (key == slotKey) return point.Get();
    return nullptr;
}

void ModelMeshGroupCtrl::SetAllSkin(int index) {
    for (ModelMeshCtrl* slot : Slots()) slot->SetSkin(index);
}

void ModelMeshGroupCtrl::Test() { SetAllSkin(KluvUtils::MyRandom::Range(0, 4)); }
