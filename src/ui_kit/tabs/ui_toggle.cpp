/*
 * Shows one of a list of handle states and steps round that list on clicks. SetIndex clamps, draws
 * and stores the index without telling listeners, and UpdateFromIndex only draws. Click goes
 * through SetIndex first, so both notifications see the new index.
 */
#include "ui_kit/tabs/ui_toggle.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace KluvUI {

void UIToggle::Describe(engine::TypeInfo<UIToggle>& type) {
    type.Field("background", &UIToggle::background)
        .Field("mark", &UIToggle::mark)
        .Field("handle", &UIToggle::handle)
        .Field("handleStates", &UIToggle::handleStates)
        .Field("onEventToggle", &UIToggle::onEventToggle)
        .Field("index", &UIToggle::_index)
        .Method("SetIndex", &UIToggle::SetIndex)
        .Method("SaveHandleState", &UIToggle::SaveHandleState)
        .Method("Click", &UIToggle::Click);
}

void UIToggle::SetIndex(int value) {
    const int count = static_cast<int>(handleStates.size());
    // With no states the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    value = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    UpdateFromIndex(value);
    _index = value;
}

void UIToggle::UpdateFromIndex(int state) {
    if (state < 0 || state >= static_cast<int>(handleStates.size())) return;
    const HandleState& shown = handleStates[static_cast<size_t>(state)];
    if (handle) {
        handle->GetNode()->SetLocalPosition(shown.position);
        handle->SetSprite(shown.sprite);
    }
    if (mark) mark->GetNode()->SetActive(state > 0);
}

void UIToggle::SaveHandleState() {
    if (!handle) return;
    handleStates.push_back({glm::vec4(0.f), handle->SpriteName(), handle->GetNode()->LocalPosition()});
}

void UIToggle::Click() {
    const int count = static_cast<int>(handleStates.size());
    // With two states, 1 becomes (1 + 1) % 2 = 0. An empty list must skip the modulo, which would
    // divide by zero.
    SetIndex(count == 0 ? 0 : (_index + 1) % count);
    onEventToggle.Invoke();
    if (onToggle) onToggle(_index);
}

}  // namespace KluvUI
