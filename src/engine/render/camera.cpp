#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::View() const {
    // Looking along +z with y up leaves x pointing right on the screen: a left-handed view, which
    // the projection below turns into GL's clip space. The turn is undone after the move.
    return glm::mat4_cast(glm::conjugate(rotation_)) * glm::translate(glm::mat4(1.f), -position_);
}

glm::mat4 Camera::Projection() const {
    if (perspective_) {
        float fov = glm::radians(std::clamp(fieldOfView_, 0.01f, 179.f));
        return glm::perspectiveLH_NO(fov, aspect_, std::max(near_, 1e-4f), far_);
    }
    float halfWidth = halfHeight_ * aspect_;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight_, halfHeight_, near_, far_);
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world, glm::vec2 screenSize) const {
    glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc + 1.f) * 0.5f * screenSize;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, glm::vec2 screenSize, float planeZ) const {
    glm::vec2 ndc = screen / screenSize * 2.f - 1.f;
    glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.f, 1.f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    // The ray through the point meets the plane; written for any projection, not just this one.
    float along = std::abs(b.z - a.z) > 1e-6f ? (planeZ - a.z) / (b.z - a.z) : 0.f;
    glm::vec3 hit = a + (b - a) * along;
    hit.z = planeZ;
    return hit;
}

Ray3 Camera::ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
    glm::vec2 ndc = screen / screenSize * 2.f - 1.f;
    glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.f, 1.f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    glm::vec3 along = b - a;
    float length = glm::length(along);
    return {a, length > 1e-9f ? along / length : Forward()};
}

glm::mat4 CanvasProjection(glm::vec2 screenSize) {
    return glm::ortho(0.f, screenSize.x, 0.f, screenSize.y, -1000.f, 1000.f);
}

ScreenFit::ScreenFit(glm::vec2 designSize, int windowWidth, int windowHeight) {
    float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
    screen_ = designSize;
    if (w / h < designSize.x / designSize.y)
        screen_.y = std::round(designSize.x * h / w);  // a taller window: a taller screen
    else
        screen_.x = std::round(designSize.y * w / h);  // a wider one: a wider screen
    Resize(windowWidth, windowHeight);
}

void ScreenFit::Resize(int windowWidth, int windowHeight) {
    float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
    scale_ = std::min(w / screen_.x, h / screen_.y);
    int width = std::clamp(int(std::lround(screen_.x * scale_)), 1, std::max(windowWidth, 1));
    int height = std::clamp(int(std::lround(screen_.y * scale_)), 1, std::max(windowHeight, 1));
    area_ = {(std::max(windowWidth, 1) - width) / 2, (std::max(windowHeight, 1) - height) / 2, width, height};
}

glm::vec2 ScreenFit::WindowToScreen(glm::vec2 window) const {
    glm::vec2 inArea{window.x - float(area_.x), float(area_.y + area_.height) - window.y};
    return inArea / glm::vec2(float(area_.width), float(area_.height)) * screen_;
}

glm::vec2 ScreenFit::ScreenToWindow(glm::vec2 screen) const {
    glm::vec2 inArea = screen / screen_ * glm::vec2(float(area_.width), float(area_.height));
    return {float(area_.x) + inArea.x, float(area_.y + area_.height) - inArea.y};
}

}  // namespace engine
