#pragma once
// An orbit-and-zoom rig for a 3D view: dragging turns it, the wheel zooms its camera, the middle
// button puts it back. Input only moves the target; the rig eases toward it after the updates.
//
//   {"name": "CameraRig", "CameraSurround": {"limitTop": 7.3, "isUIBlock": true},
//    "children": [{"name": "cam", "pos": [0, 6, -12], "SceneCamera": {"perspective": true}}]}
#include <glm/vec3.hpp>

#include "engine/render/scene_camera.h"
#include "engine/scene/component.h"

class CameraSurround : public engine::Component {
public:
    static constexpr const char* kTypeName = "CameraSurround";

    /// The pitch (x angle) the target may take, in degrees.
    float limitTop = 7.3f;
    float limitBottom = 0.f;
    /// The camera that zooms; the first one below the rig when the scene names none.
    engine::Ref<engine::SceneCamera> mCamera;
    /// The angles the rig eases toward, in degrees.
    glm::vec3 targetEulerAngles{0.f};
    bool enableInput = true;
    /// Leaves the pointer alone while it is over the UI.
    bool isUIBlock = false;
    /// Kept for scenes that set them; the drag and zoom rates below are fixed.
    float dragSpeed = 1.f;
    float scrollSpeed = 1.f;
    /// Multiplies the camera's starting zoom: 1 as set up, up to 2 (wider), down to 0.
    float cameraScaler = 1.f;
    bool enableScroll = true;
    bool enableDragV = true;
    bool enableDragH = true;

    /// Where the pointer was last frame while held; the marker while no drag is under way.
    glm::vec3 lastMousePos{-1.f};
    glm::vec3 noneMousePos{-1.f};
    /// The camera's zoom when the rig woke, which `cameraScaler` multiplies.
    float startFieldOfView = 60.f;
    float startOrthographicSize = 9.6f;

    /// Straight back: scaler 1, target angles 0.
    void ResetCamera();
    void SetCameraState(glm::vec3 angles, float scaler);

    /// Moves `from` toward `to` by `fraction` of the shorter way round, in degrees.
    static float LerpAngle(float from, float to, float fraction);

    static void Describe(engine::TypeInfo<CameraSurround>& type);

private:
    void Wake() override;
    void Update() override;
    void LateUpdate() override;
    bool PointerOverUI() const;
};
