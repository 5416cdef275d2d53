/*
 * Turns a scene node and the component's settings into the Camera that drawing and screen-to-world
 * conversions use. The view is built afresh from the node on each request, so nothing has to be
 * kept in step when the node moves or the screen changes size. While enabled, the component is
 * registered with the current render system, if there is one. Without a render system it falls
 * back to a fixed screen size and a search through the scenes.
 */
#include "engine/render/scene_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneCamera::Describe(TypeInfo<SceneCamera>& type) {
    type.Field("orthographicSize", &SceneCamera::orthographicSize_)
        .Field("depth", &SceneCamera::depth_)
        .Field("cullingMask", &SceneCamera::cullingMask_)
        .Field("clearColour", &SceneCamera::clearColour_)
        .Field("perspective", &SceneCamera::perspective_)
        .Field("fieldOfView", &SceneCamera::fieldOfView_)
        .Field("keepWidthAspect", &SceneCamera::keepWidthAspect_)
        .Field("nearClip", &SceneCamera::nearClip_)
        .Field("farClip", &SceneCamera::farClip_);
}

SceneCamera* SceneCamera::Main() {
    if (RenderSystem* render = RenderSystem::Current())
        if (SceneCamera* camera = render->MainCamera()) return camera;
    if (!Engine::Exists()) return nullptr;
    // No render system (or cameras that woke before it): game code still finds its camera, by the
    // same rule the render system uses.
    SceneCamera* first = nullptr;
    for (SceneCamera* camera : Engine::Current().Scenes().FindObjectsOfType<SceneCamera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // A tagged camera wins wherever it stands in the list; an untagged one is only remembered
        // until the search ends.
        if (camera->GetNode()->Tag() == kMainTag) return camera;
        if (!first) first = camera;
    }
    return first;
}

SceneCamera::~SceneCamera() {
    // Normally gone from the lists since it was disabled; this covers a camera freed without that.
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveCamera(this);
}

void SceneCamera::OnEnable() {
    if (RenderSystem* render = RenderSystem::Current()) render->AddCamera(this);
}

// The destructor removes the camera again, so RemoveCamera has to accept one that it no longer
// lists.
void SceneCamera::OnDisable() {
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveCamera(this);
}

glm::vec2 SceneCamera::ScreenSize() const {
    if (RenderSystem* render = RenderSystem::Current()) return render->ScreenSize();
    return {1080.f, 1920.f};
}

glm::vec3 SceneCamera::ViewPosition() const { return GetNode() ? GetNode()->Position() : glm::vec3(0.f); }

glm::vec3 SceneCamera::ViewDirection() const {
    return GetNode() ? glm::normalize(GetNode()->Rotation() * glm::vec3(0.f, 0.f, 1.f))
                     : glm::vec3(0.f, 0.f, 1.f);
}

Camera SceneCamera::View() const {
    Camera camera;
    camera.SetPosition(ViewPosition());
    // Only the turn: a scaled camera node must not stretch the view.
    if (GetNode()) camera.SetRotation(glm::normalize(GetNode()->Rotation()));
    camera.SetPerspective(perspective_);
    camera.SetFieldOfView(DrawnFieldOfView());
    camera.SetHalfHeight(orthographicSize_);
    glm::vec2 screen = ScreenSize();
    // A screen without height would divide by zero, so it counts as square.
    camera.SetAspect(screen.y > 0.f ? screen.x / screen.y : 1.f);
    camera.SetDepthRange(nearClip_, farClip_);
    return camera;
}

// Widens the vertical angle on screens narrower than the framed aspect. With 40 degrees framed for
// 0.5625 and a 1080 x 2400 screen (0.45), tan(20) = 0.364 grows by 1.25 to 0.455, which gives
// about 48.9 degrees.
float SceneCamera::DrawnFieldOfView() const {
    const glm::vec2 screen = ScreenSize();
    const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
    if (!perspective_ || keepWidthAspect_ <= 0.f || aspect >= keepWidthAspect_) return fieldOfView_;
    // Same horizontal half-angle: tan(h) = tan(v) * aspect, kept at the framed aspect.
    const float halfTan = std::tan(glm::radians(fieldOfView_) * 0.5f) * keepWidthAspect_ / aspect;
    // The cap keeps the angle below 180 degrees, where a perspective projection breaks down,
    // however narrow the screen.
    return std::min(170.f, glm::degrees(2.f * std::atan(halfTan)));
}

glm::vec2 SceneCamera::WorldToScreen(glm::vec3 world) const {
    return View().WorldToScreen(world, ScreenSize());
}

glm::vec3 SceneCamera::ScreenToWorld(glm::vec2 screen, float planeZ) const {
    return View().ScreenToWorld(screen, ScreenSize(), planeZ);
}

}  // namespace engine
