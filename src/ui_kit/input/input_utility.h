#pragma once
// Whether the pointer is over the UI, so that scene input (turning the house by dragging) leaves
// alone the touches that belong to buttons and panels.
#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Canvas;
class RaycastTarget;
}  // namespace engine

namespace KluvUtils {

class InputUtility {
public:
    /// When set, every test answers that the pointer is over the UI (nothing in the game sets it).
    static inline bool IsAlwaysOnUI = false;
    /// UI ray-cast results, cleared before each use.
    static inline std::vector<engine::RaycastTarget*> m_list;

    static bool CheckMouseOnUI();
    /// The mouse or any touch over a UI element of the current event system.
    static bool IsPointerOverNode();
    /// The screen point (game-screen pixels) over a UI element of that one canvas.
    static bool IsPointerOverNode(const engine::Canvas* canvas, glm::vec2 screenPosition);
};

}  // namespace KluvUtils
