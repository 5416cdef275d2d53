/*
 * Finds a scroll position by measuring the gap between the target's centre and the viewport's,
 * then turning it into a fraction of the distance the content can travel.
 */
#include "ui_kit/windows/sv_ctrl.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"

glm::vec3 SVCtrl::Clear_Pivot_Offset(const engine::Node* rect) {
    if (!rect) return glm::vec3(0.f);
    const glm::vec3 local = rect->LocalPosition();
    glm::vec3 centre = local;
    if (const engine::RectTransform* placement = rect->Rect()) {
        const glm::vec2 pivot = placement->Pivot();
        const glm::vec2 size = placement->Size();
        // With pivot 0 and width 200 the centre lies 100 to the right of the pivot; a pivot of 0.5
        // needs no shift.
        centre.x += (0.5f - pivot.x) * size.x;
        centre.y += (0.5f - pivot.y) * size.y;
    }
    const engine::Node* parent = rect->Parent();
    // The centre is in the parent's space, so the parent converts it; a root's local position
    // already is its world position.
    return parent ? parent->TransformPoint(centre) : centre;
}

glm::vec2 SVCtrl::GetSVItemPosRate(const engine::Node* target, const engine::ScrollRect* view) const {
    if (!view) return glm::vec2(0.f);
    const glm::vec2 current = view->NormalizedPosition();
    const engine::Node* content = view->content.Get();
    const engine::Node* viewport = view->ViewNode();
    if (!target || !content || !viewport || !content->Rect() || !viewport->Rect()) return current;

    const engine::Node* frame = view->GetNode();
    const glm::vec3 t = frame->InverseTransformPoint(Clear_Pivot_Offset(target));
    const glm::vec3 v = frame->InverseTransformPoint(Clear_Pivot_Offset(viewport));
    const glm::vec2 room = content->Rect()->Size() - viewport->Rect()->Size();

    glm::vec2 rate = current;
    // Content no larger than the viewport on an axis leaves nothing to scroll there.
    if (room.x > 0) rate.x = std::clamp(current.x - (v.x - t.x) / room.x, 0.f, 1.f);
    // With room 400, current 0.5 and a target 100 above the viewport's centre, the rate becomes
    // 0.5 + 100/400 = 0.75.
    if (room.y > 0) rate.y = std::clamp(current.y - (v.y - t.y) / room.y, 0.f, 1.f);
    return rate;
}
