#include "ui_kit/input/input_utility.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_system.h"
#include "engine/ui/raycast_target.h"

namespace KluvUtils {

bool InputUtility::CheckMouseOnUI() { return IsAlwaysOnUI || IsPointerOverNode(); }

bool InputUtility::IsPointerOverNode() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    engine::InputSystem& input = engine::Input();
    if (input.TouchCount() == 0) return events->IsPointerOverUI();
    // Touches in index order; the platform reports one finger, which is the pointer.
    for (int touch = 0; touch < input.TouchCount(); ++touch)
        if (events->IsPointOverUI(input.PointerPosition())) return true;
    // None over the UI: one more look at the mouse position through a full ray cast.
    m_list.clear();
    m_list = events->RaycastAllUI(input.PointerPosition());
    return !m_list.empty();
}

bool InputUtility::IsPointerOverNode(const engine::Canvas* canvas, glm::vec2 screenPosition) {
    if (IsAlwaysOnUI) return true;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !canvas || !canvas->GetNode()) return false;
    m_list.clear();
    for (engine::RaycastTarget* target : events->RaycastAllUI(screenPosition)) {
        engine::Node* node = target->TargetNode();
        if (node && (node == canvas->GetNode() || node->IsChildOf(canvas->GetNode())))
            m_list.push_back(target);
    }
    return !m_list.empty();
}

}  // namespace KluvUtils
