/*
 * Turns and zooms a camera rig in two stages. Update reads the pointer and wheel and changes only
 * the target angles and the zoom scaler; LateUpdate then moves the node and its camera part of the
 * way toward them each frame. ResetCamera and SetCameraState write the same targets, so their
 * changes are eased in as well. Wake must have stored the starting zoom first, because the scaler
 * multiplies it.
 */
#include "app/camera_surround.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_system.h"

namespace {

// Degrees of turn per pixel of drag, and the most one frame may turn, so that a jump of the
// pointer (a finger lifted and put down elsewhere) never spins the view.
constexpr float kDragDegreesPerPixel = 0.2f;
// At 0.2 degrees per pixel, a move of 75 pixels in one frame already reaches this limit.
constexpr float kMaxDragStep = 15.f;
// Scaler change per wheel step and second of frame time.
constexpr float kScrollRate = 14.f;
// Fraction of the way to the target covered per second of frame time.
constexpr float kEaseRate = 8.f;

}  // namespace

void CameraSurround::Describe(engine::TypeInfo<CameraSurround>& type) {
    type.Field("limitTop", &CameraSurround::limitTop)
        .Field("limitBottom", &CameraSurround::limitBottom)
        .Field("mCamera", &CameraSurround::mCamera)
        .Field("targetEulerAngles", &CameraSurround::targetEulerAngles)
        .Field("enableInput", &CameraSurround::enableInput)
        .Field("isUIBlock", &CameraSurround::isUIBlock)
        .Field("dragSpeed", &CameraSurround::dragSpeed)
        .Field("scrollSpeed", &CameraSurround::scrollSpeed)
        .Field("cameraScaler", &CameraSurround::cameraScaler)
        .Field("enableScroll", &CameraSurround::enableScroll)
        .Field("enableDragV", &CameraSurround::enableDragV)
        .Field("enableDragH", &CameraSurround::enableDragH)
        .Method("ResetCamera", &CameraSurround::ResetCamera);
}

void CameraSurround::ResetCamera() {
    cameraScaler = 1.f;
    targetEulerAngles = glm::vec3(0.f);
}

void CameraSurround::SetCameraState(glm::vec3 angles, float scaler) {
    targetEulerAngles = angles;
    cameraScaler = scaler;
}

float CameraSurround::LerpAngle(float from, float to, float fraction) {
    // Brings the difference into -180..180 to find the shorter way. From 350 to 10 it is -340,
    // then 20, so half the way gives 360, not 180. The result is not wrapped back.
    float delta = std::fmod(to - from, 360.f);
    if (delta < 0) delta += 360.f;
    if (delta > 180.f) delta -= 360.f;
    return from + delta * fraction;
}

void CameraSurround::Wake() {
    if (!mCamera) mCamera = GetNode()->GetComponentInChildren<engine::SceneCamera>(true);
    if (engine::SceneCamera* camera = mCamera.Get()) {
        startFieldOfView = camera->FieldOfView();
        startOrthographicSize = camera->OrthographicSize();
    }
}

bool CameraSurround::PointerOverUI() const {
    engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system there is no UI to hit, and the pointer counts as free.
    return events && !events->RaycastAllUI(engine::Input().PointerPosition()).empty();
}

void CameraSurround::Update() {
    // This test and the next skip the wheel and the middle button as well as the drag. LateUpdate
    // does not look at them and goes on easing.
    if (!enableInput) return;
    if (isUIBlock && PointerOverUI()) return;
    engine::InputSystem& input = engine::Input();
    float dt = float(engine::Engine::Current().GetTime().deltaTime);

    if (input.PointerHeld()) {
        glm::vec3 mouse(input.PointerPosition(), 0.f);
        // The first frame of a drag only records the position; otherwise the view would turn by
        // the distance from the marker. A real position has z 0 and the marker z -1, so the two
        // cannot be mistaken for each other.
        if (lastMousePos != noneMousePos) {
            float v = enableDragV ? (mouse.y - lastMousePos.y) * kDragDegreesPerPixel : 0.f;
            float h = enableDragH ? (mouse.x - lastMousePos.x) * kDragDegreesPerPixel : 0.f;
            targetEulerAngles.x -= std::clamp(v, -kMaxDragStep, kMaxDragStep);
            targetEulerAngles.y += std::clamp(h, -kMaxDragStep, kMaxDragStep);
            // Keeps the yaw within -180..180: 175 plus 10 becomes -175. One correction is enough,
            // as a frame adds at most 15. LerpAngle takes the short way across the seam, so the
            // view does not swing round.
            if (targetEulerAngles.y > 180.f)
                targetEulerAngles.y -= 360.f;
            else if (targetEulerAngles.y < -180.f)
                targetEulerAngles.y += 360.f;
            // The limits apply only during a drag; a pitch given to SetCameraState stands as it is
            // until then.
            targetEulerAngles.x = std::clamp(targetEulerAngles.x, limitBottom, limitTop);
        }
        lastMousePos = mouse;
    } else {
        lastMousePos = noneMousePos;
    }

    float wheel = input.Wheel().y;
    // One wheel step in a frame of 0.02 s changes the scaler by 14 * 0.02 = 0.28.
    if (enableScroll && wheel != 0.f)
        cameraScaler = std::clamp(cameraScaler + wheel * kScrollRate * dt, 0.f, 2.f);

    if (input.ButtonDownThisFrame(engine::MouseButton::Middle)) ResetCamera();
}

void CameraSurround::LateUpdate() {
    float dt = float(engine::Engine::Current().GetTime().deltaTime);
    // A frame of 0.02 s covers 0.16 of what is left. From 0.125 s on the fraction stays at 1, so a
    // long frame lands on the target and does not overshoot.
    float fraction = std::min(kEaseRate * dt, 1.f);
    engine::Node* node = GetNode();
    glm::vec3 angles = node->LocalEulerAngles();
    angles.x = LerpAngle(angles.x, targetEulerAngles.x, fraction);
    angles.y = LerpAngle(angles.y, targetEulerAngles.y, fraction);
    node->SetLocalEulerAngles(angles);
    if (engine::SceneCamera* camera = mCamera.Get()) {
        float size = camera->OrthographicSize();
        // Multiplies the starting size, not the current one, so a scaler of 1 leads back to the
        // original zoom. The field of view below is treated alike, which serves either kind of
        // projection.
        camera->SetOrthographicSize(size + (startOrthographicSize * cameraScaler - size) * fraction);
        float fov = camera->FieldOfView();
        camera->SetFieldOfView(fov + (startFieldOfView * cameraScaler - fov) * fraction);
    }
}
