#pragma once
// Works out where a scroll view has to stand to bring one of its items into view.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/ui/scroll_rect.h"
#include "utils/singleton.h"

class SVCtrl : public KluvUtils::Singleton<SVCtrl> {
public:
    /// The normalized position (each axis 0..1) at which the target's centre lines up with the
    /// centre of the view's viewport. An axis on which the content is no larger than the viewport
    /// cannot scroll and keeps its current position; with no view or content the result is the
    /// view's current position (zero with no view).
    glm::vec2 GetSVItemPosRate(const engine::Node* target, const engine::ScrollRect* view) const;

    /// The world position of the rectangle's centre, wherever its pivot lies. A node without a
    /// rectangle gives its own world position.
    static glm::vec3 Clear_Pivot_Offset(const engine::Node* rect);
};
