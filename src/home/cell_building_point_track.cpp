/*
 * Keeps a pin over a point of the 3D house and shows whether that point is hidden or chosen. Track
 * runs once from Init and then in every LateUpdate, setting the position and the alpha;
 * OnSelection sets the colour and the effect. The two share the picture's colour, so each
 * preserves the part that the other owns.
 */
#include "home/cell_building_point_track.h"

#include <glm/geometric.hpp>

#include "app/audio_manager.h"
#include "engine/physics3d/physics3d_system.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/pointer_event.h"
#include "utils/color_extend.h"

void CellBuildingPointTrack::Describe(engine::TypeInfo<CellBuildingPointTrack>& type) {
    type.Field("touchEffect", &CellBuildingPointTrack::touchEffect)
        .Field("trackPoint", &CellBuildingPointTrack::trackPoint)
        .Field("image", &CellBuildingPointTrack::image)
        .Method("OnSelection", &CellBuildingPointTrack::OnSelection)
        .Method("OnTouchCell", &CellBuildingPointTrack::OnTouchCell);
}

void CellBuildingPointTrack::Wake() {
    // A picture already assigned through the registered field is kept.
    if (!image) image = GetNode()->GetComponent<engine::UiImage>();
}

void CellBuildingPointTrack::Init(const std::string& slotKey, engine::Node* viewPoint) {
    // The name doubles as the pin's identity: OnSelection compares against it and OnTouchCell
    // sends it to the parents.
    GetNode()->SetName(slotKey);
    trackPoint = viewPoint;
    Track();
}

void CellBuildingPointTrack::OnSelection(std::string slotKey) {
    engine::UiImage* picture = image.Get();
    if (slotKey == GetNode()->Name()) {
        if (engine::ParticleSystem* effect = touchEffect.Get()) effect->Play();
        if (picture) {
            glm::vec4 tint = KluvUtils::ColorExtend::FromHex("#B4FFB4");
            // Alpha belongs to Track, so a pin dimmed behind a wall stays dim when it is tinted.
            tint.a = picture->Color().a;
            picture->SetColor(tint);
        }
    } else {
        if (picture) picture->SetColor(glm::vec4(1, 1, 1, picture->Color().a));
        if (engine::ParticleSystem* effect = touchEffect.Get()) effect->Stop();
    }
}

void CellBuildingPointTrack::OnTouchCell() {
    AudioManager::I().Play("pick0");
    GetNode()->SendMessageUpwards("OnChooseBuildingPoint", std::string(GetNode()->Name()));
}

// After the updates, so that the pin stands where the turned house is drawn this frame.
void CellBuildingPointTrack::LateUpdate() { Track(); }

void CellBuildingPointTrack::Track() {
    engine::Node* point = trackPoint.Get();
    engine::SceneCamera* camera = engine::SceneCamera::Main();
    engine::Node* parent = GetNode()->Parent();
    // With any of these absent, the pin keeps its last position and alpha.
    if (!point || !camera || !parent) return;
    const glm::vec3 world = point->Position();
    const glm::vec2 local = engine::ScreenToLocal(parent, camera->WorldToScreen(world));
    GetNode()->SetLocalPosition(glm::vec3(local, 0));

    const glm::vec3 eye = camera->ViewPosition();
    const glm::vec3 towards = world - eye;
    const float distance = glm::length(towards);
    engine::Physics3DSystem* physics = engine::FindPhysics3D();
    // The ray stops at the point, so a wall behind it does not count. The distance test also
    // guards the division when the camera sits exactly on the point. Without a physics system the
    // pin counts as visible.
    isBlockWall =
        physics && distance > 0 &&
        physics->Raycast(eye, towards / distance, distance, engine::Layers::Mask({"Wall"})).has_value();
    if (engine::UiImage* picture = image.Get()) {
        glm::vec4 colour = picture->Color();
        colour.a = isBlockWall ? kBlockedAlpha : 1.f;
        picture->SetColor(colour);
    }
}
