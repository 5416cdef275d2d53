#include "engine/ui/pointer_event.h"

#include "engine/render/scene_camera.h"

namespace engine {

glm::vec2 ScreenToLocal(const Node* node, glm::vec2 screenPoint) {
    return glm::vec2(node->InverseTransformPoint(glm::vec3(screenPoint, 0.f)));
}

glm::vec2 LocalToScreen(const Node* node, glm::vec2 localPoint) {
    return glm::vec2(node->TransformPoint(glm::vec3(localPoint, 0.f)));
}

glm::vec2 ScreenCenter(const Node* node) {
    if (RectTransform* rect = node->Rect()) return LocalToScreen(node, rect->LocalRect().Center());
    // A node in the world is seen through the main camera; UI space is the screen itself.
    if (SceneCamera* camera = SceneCamera::Main()) return camera->WorldToScreen(node->Position());
    return glm::vec2(node->Position());
}

}  // namespace engine
