#pragma once
// A camera on a node of the scene: it looks along the node's forward (+z when unturned) from the
// node's position and draws the world drawables whose node layer its culling mask lets through.
//
//   {"name": "Main Camera", "tag": "MainCamera", "pos": [0, 0, -10],
//    "SceneCamera": {"orthographicSize": 9.6, "depth": 0, "clearColour": "#FFE9B8"}}
//   {"name": "House Camera", "pos": [0, 6, -12], "rot": [25, 0, 0],
//    "SceneCamera": {"perspective": true, "fieldOfView": 40}}
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

class SceneCamera : public Component {
public:
    static constexpr const char* kTypeName = "SceneCamera";
    /// The node tag that makes a camera the main one.
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The main camera of the render system; without one (tests that draw nothing) the first
    /// active camera tagged "MainCamera" in the scenes, else the first active camera. Null when none.
    static SceneCamera* Main();

    ~SceneCamera() override;

    /// Half the height of the view in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Lower depths draw first.
    float Depth() const { return depth_; }
    /// Bit n lets through nodes of layer n (0 to 31); nodes of other layers are never drawn.
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    /// The colour behind everything when this camera draws first.
    glm::vec4 ClearColour() const { return clearColour_; }
    /// Perspective (the house) or orthographic (the board, the default).
    void SetPerspective(bool perspective) { perspective_ = perspective; }
    /// The vertical angle of a perspective view, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// The vertical field of view in degrees as drawn on the current screen: a view framed for a
    /// width over height (keepWidthAspect, 0 for none) opens up and down on a narrower screen so
    /// that the same width stays in sight; a wider one keeps the field of view and shows more at
    /// the sides.
    float DrawnFieldOfView() const;

    /// The game's screen this camera draws into, in its own pixels (1080 x 1920 with no render
    /// system).
    glm::vec2 ScreenSize() const;
    /// The camera as it draws now: its node's world position and rotation, its projection, the
    /// screen's aspect.
    Camera View() const;
    glm::mat4 ViewProjection() const { return View().ViewProjection(); }
    glm::vec3 ViewPosition() const;
    /// The unit direction the camera looks in: its node's forward.
    glm::vec3 ViewDirection() const;

    /// Game-screen pixels, origin bottom-left.
    glm::vec2 WorldToScreen(glm::vec3 world) const;
    /// The world point under a screen point on the plane z = `planeZ` (the board lies at 0).
    glm::vec3 ScreenToWorld(glm::vec2 screen, float planeZ = 0.f) const;
    /// The ray from the camera through a screen point (game-screen pixels, origin bottom-left);
    /// a perspective ray starts on the near plane, an orthographic one on the near plane too.
    Ray3 ScreenPointToRay(glm::vec2 screen) const { return View().ScreenPointToRay(screen, ScreenSize()); }

    static void Describe(TypeInfo<SceneCamera>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize_ = 9.6f;
    float depth_ = 0.f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    glm::vec4 clearColour_{0.f, 0.f, 0.f, 1.f};
    bool perspective_ = false;
    float fieldOfView_ = 60.f;
    float keepWidthAspect_ = 0.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
};

}  // namespace engine
