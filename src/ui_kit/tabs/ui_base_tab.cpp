/*
 * Makes the children of a node act as tabs, with the sibling index as the tab's number. Init draws
 * the current state and binds a button on each child; a click runs TabButtonDown, then
 * ForceToggle, which stores the index, raises onTabChange and redraws. Subclasses decide the look
 * in UpdateTabState and may react in OnButtonDown.
 */
#include "ui_kit/tabs/ui_base_tab.h"

#include <algorithm>

#include "engine/tween/effect_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace KluvUI {

using engine::Node;

// The name _OnButtonDown in scene data leads to TabButtonDown, not to the OnButtonDown hook.
void UIBaseTab::Describe(engine::TypeInfo<UIBaseTab>& type) {
    type.Field("onTabChange", &UIBaseTab::onTabChange)
        .Field("curIndex", &UIBaseTab::curIndex)
        .Method("Init", &UIBaseTab::Init)
        .Method("UpdateBindEvent", &UIBaseTab::UpdateBindEvent)
        .Method("_OnButtonDown", &UIBaseTab::TabButtonDown)
        .Method("ForceToggle", &UIBaseTab::ForceToggle)
        .Method("ToggleTab", &UIBaseTab::ToggleTab)
        .Method("NextTab", &UIBaseTab::NextTab)
        .Method("BackTab", &UIBaseTab::BackTab)
        .Method("ForceUpdateDisplay", &UIBaseTab::ForceUpdateDisplay);
}

void UIBaseTab::Init() {
    UpdateTabs(curIndex);
    UpdateBindEvent();
}

void UIBaseTab::OnButtonDown(int) {}

void UIBaseTab::UpdateBindEvent() {
    engine::Ref<UIBaseTab> self(this);
    for (Node* child : GetNode()->Children()) {
        auto* button = child->GetComponent<engine::Button>();
        if (!button) button = child->AddComponent<engine::Button>();
        // Keeps repeated calls from stacking listeners, but also drops any that other code put on
        // onClick. Children added later need another call to become clickable.
        button->onClick.RemoveAllListeners();
        engine::Ref<Node> tab(child);
        // The index is read at the click, so a tab moved among its siblings selects its new place.
        button->onClick.AddListener([self, tab] {
            if (self && tab) self->TabButtonDown(tab->SiblingIndex());
        });
    }
}

bool UIBaseTab::ClampIndex(int& index) const {
    const int count = static_cast<int>(GetNode()->ChildCount());
    // Must come before the clamp, whose upper bound would be -1 and below the lower one.
    if (count == 0) return false;
    index = std::clamp(index, 0, count - 1);
    return true;
}

void UIBaseTab::TabButtonDown(int index) {
    // The clamp comes first, so with four tabs and tab 3 current, 9 becomes 3 and is ignored.
    if (!ClampIndex(index) || index == curIndex) return;
    ForceToggle(index);
}

void UIBaseTab::ForceToggle(int index) {
    if (!ClampIndex(index)) return;
    // Set before the event so listeners read the new index, though the tabs still look as before.
    // Redrawing from curIndex also shows a further change made by a listener.
    curIndex = index;
    onTabChange.Invoke(index);
    UpdateTabs(curIndex);
    OnButtonDown(index);
}

void UIBaseTab::UpdateTabs(int index) {
    for (Node* child : GetNode()->Children()) UpdateTabState(child, child->SiblingIndex() == index);
}

void UIGroupTab::Describe(engine::TypeInfo<UIGroupTab>& type) {
    type.Base<UIBaseTab>().Method("SetInteractable", &UIGroupTab::SetInteractable);
}

void UIGroupTab::UpdateTabState(Node* tab, bool selected) {
    if (onRefreshCell) onRefreshCell(tab, selected);
}

void UIGroupTab::SetInteractable(bool interactable) {
    for (auto* button : GetNode()->GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(interactable);
}

void UIPageHandle::Describe(engine::TypeInfo<UIPageHandle>& type) { type.Base<UIBaseTab>(); }

// Fits the number of active dots to count, reusing what is there: five dots for a count of 3 hide
// siblings 3 and 4, three dots for a count of 5 add two clones of the first. With no dot to copy,
// none is made.
void UIPageHandle::Init(int, int count) {
    Node* node = GetNode();
    for (Node* child : node->Children()) child->SetActive(true);
    const int have = static_cast<int>(node->ChildCount());
    if (count - have <= 0) {
        for (Node* child : node->Children())
            if (child->SiblingIndex() >= count) child->SetActive(false);
    } else if (Node* first = node->GetChild(0)) {
        for (int i = 0; i < count - have; ++i) {
            Node* dot = engine::Clone(first, node, true);
            dot->SetLocalScale({1, 1, 1});
            dot->SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
    // Runs after the cloning, so the new dots get their look and their click listener too.
    UpdateTabs(curIndex);
    UpdateBindEvent();
}

void UIPageHandle::UpdateTabState(Node* dot, bool selected) {
    // A dot with children is tinted on its first child, otherwise on itself. The colour is
    // replaced by white, with alpha 1 when selected and 0.6 when not.
    Node* shown = dot->ChildCount() > 0 ? dot->GetChild(0) : dot;
    if (auto* graphic = shown->GetComponent<engine::Graphic>())
        graphic->SetColor({1.f, 1.f, 1.f, selected ? 1.f : 0.6f});
}

void UIPageHandle::OnButtonDown(int index) {
    // A negative index would turn into a huge one in the cast below.
    if (index < 0) return;
    if (Node* dot = GetNode()->GetChild(static_cast<size_t>(index)))
        engine::tween::PunchScale(dot, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
}

}  // namespace KluvUI
