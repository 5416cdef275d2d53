#pragma once
// Cameras and the mapping between the game's screen and the window.
//
// Three spaces meet here:
//   world   - units, y up; the camera looks along its forward (+z unturned) from its position
//             (z -10 for the board).
//   screen  - the game's screen in its own pixels (1080 wide or 1920 tall, the other side
//             matching the window's shape at start), origin bottom-left, y up.
//   window  - drawable pixels of the window, origin top-left, y down (what input reports).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/draw_types.h"
#include "engine/scene/ray3.h"

namespace engine {

class Camera {
public:
    void SetPosition(glm::vec3 position) { position_ = position; }
    /// Turns the view; unturned it looks along +z with y up.
    void SetRotation(glm::quat rotation) { rotation_ = rotation; }
    glm::vec3 Forward() const { return rotation_ * glm::vec3(0.f, 0.f, 1.f); }
    /// Perspective shows far things smaller; orthographic (the board) shows every depth alike.
    void SetPerspective(bool perspective) { perspective_ = perspective; }
    /// The vertical angle of a perspective view, in degrees.
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// Half the height of the view in world units.
    void SetHalfHeight(float halfHeight) { halfHeight_ = halfHeight; }
    /// Width over height of the screen it draws into.
    void SetAspect(float aspect) { aspect_ = aspect; }
    /// Depth range in front of the camera.
    void SetDepthRange(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    /// Where a world point lands on a screen of `screenSize` pixels.
    glm::vec2 WorldToScreen(glm::vec3 world, glm::vec2 screenSize) const;
    /// The world point under a screen point, on the plane z = `planeZ`.
    glm::vec3 ScreenToWorld(glm::vec2 screen, glm::vec2 screenSize, float planeZ = 0.f) const;
    /// The ray from the near plane through a screen point, away from the camera.
    Ray3 ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;

private:
    glm::vec3 position_{0.f, 0.f, -10.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    bool perspective_ = false;
    float fieldOfView_ = 60.f;
    float halfHeight_ = 9.6f;
    float aspect_ = 1080.f / 1920.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
};

/// The projection for UI drawn in screen pixels (origin bottom-left, y up).
glm::mat4 CanvasProjection(glm::vec2 screenSize);

/// Fits the game's screen into the window. At start the screen takes the design size and grows
/// taller or wider to match the window's shape, so it fills the window; after a resize the screen
/// keeps its size and is scaled to fit, with bars on the sides or top and bottom.
class ScreenFit {
public:
    ScreenFit() = default;
    ScreenFit(glm::vec2 designSize, int windowWidth, int windowHeight);
    /// The window changed size: keep the screen, letterbox it.
    void Resize(int windowWidth, int windowHeight);

    /// The game's screen in its own pixels, e.g. 1080 x 2340 on a tall phone.
    glm::vec2 Screen() const { return screen_; }
    /// Where the screen lies in the window, in window pixels.
    const PixelRect& Area() const { return area_; }
    /// Window pixels per screen pixel.
    float Scale() const { return scale_; }
    /// The half-height an orthographic camera needs to show the whole screen at this many pixels
    /// a unit (9.6 for 1920 pixels at 100).
    float HalfHeightAt(float pixelsPerUnit) const { return screen_.y / (2.f * pixelsPerUnit); }

    glm::vec2 WindowToScreen(glm::vec2 window) const;
    glm::vec2 ScreenToWindow(glm::vec2 screen) const;

private:
    glm::vec2 screen_{1080.f, 1920.f};
    PixelRect area_{0, 0, 1080, 1920};
    float scale_ = 1.f;
};

}  // namespace engine
