/*
 * Turns the direct children of a node into buttons that report through one handler. Wake binds the
 * children present at that moment. OnButtonClick then records the press and raises the one event
 * that the mode selects.
 */
#include "ui_kit/tabs/ui_button_group.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace KluvUI {

void UIButtonGroup::Describe(engine::TypeInfo<UIButtonGroup>& type) {
    type.Field("mode", &UIButtonGroup::mode)
        .Field("OnButtonDown", &UIButtonGroup::OnButtonDown)
        .Field("OnButtonDownIndex", &UIButtonGroup::OnButtonDownIndex)
        .Field("lastSelectIndex", &UIButtonGroup::lastSelectIndex)
        .Field("lastSelectName", &UIButtonGroup::lastSelectName)
        .Field("lastSelectNode", &UIButtonGroup::lastSelectNode);
}

void UIButtonGroup::Wake() {
    lastSelectIndex = 0;
    engine::Ref<UIButtonGroup> self(this);
    for (engine::Node* child : GetNode()->Children()) {
        auto* button = child->GetComponent<engine::Button>();
        if (!button) button = child->AddComponent<engine::Button>();
        engine::Ref<engine::Node> pressed(child);
        // Both references are tested at click time, because the listener sits on the child's
        // button and could outlast this component.
        button->onClick.AddListener([self, pressed] {
            if (self && pressed) self->OnButtonClick(pressed.Get());
        });
    }
}

void UIButtonGroup::OnButtonClick(engine::Node* child) {
    if (!child) return;
    // Read at the press, so reordered children report their new place, and stored before the
    // event, so listeners can already read it.
    lastSelectIndex = child->SiblingIndex();
    lastSelectNode = child;
    if (mode == Mode::Index)
        OnButtonDownIndex.Invoke(lastSelectIndex);
    else
        OnButtonDown.Invoke(child->Name());
}

}  // namespace KluvUI
