/*
 * Shows a prop's state on its button and turns a press into using or buying the prop.
 * RefreshPropData redraws the whole button from the stored data, once at Start and again on each
 * PropData_Dirty event while the component is enabled. PropClick reads the data afresh instead of
 * relying on what is drawn.
 */
#include "level/props/prop_btn.h"

#include <string>

#include "app/app.h"
#include "app/data_manager.h"
#include "level/level_links.h"
#include "level/props/prop_services.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void PropBtn::Describe(engine::TypeInfo<PropBtn>& type) {
    type.Field("propNum", &PropBtn::propNum)
        .Field("e_PropType", &PropBtn::e_PropType)
        .Field("propBtn", &PropBtn::propBtn)
        .Field("bgState", &PropBtn::bgState)
        .Field("numState", &PropBtn::numState)
        .Field("lockRoot", &PropBtn::lockRoot)
        .Field("itemIcon", &PropBtn::itemIcon)
        .Method("RefreshPropData", &PropBtn::RefreshPropData)
        .Method("PropClick", &PropBtn::PropClick);
}

void PropBtn::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::PropData_Dirty, this, &PropBtn::RefreshPropData);
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &PropBtn::RefreshLanguage);
}

// Mirrors OnEnable exactly; a listener added there and not removed here would still be called on a
// disabled button.
void PropBtn::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::PropData_Dirty, this, &PropBtn::RefreshPropData);
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &PropBtn::RefreshLanguage);
}

void PropBtn::Start() {
    RefreshPropData();
    // The button may sit on another node and outlive this component.
    engine::Ref<PropBtn> self(this);
    if (engine::Button* button = propBtn.Get())
        button->onClick.AddListener([self] {
            if (PropBtn* owner = self.Get()) owner->PropClick();
        });
}

bool PropBtn::IsAvailable() const {
    return PropServices::IsBasicProp(e_PropType) || App::DataManager().GetPropUnlockState(e_PropType);
}

void PropBtn::RefreshPropData() {
    const bool available = IsAvailable();
    // Index 1 is the frame for an available prop, 0 the locked one; the lock node is shown exactly
    // when icon and badge are hidden.
    if (auto* bg = bgState.Get()) bg->SetIndex(available ? 1 : 0);
    if (auto* icon = itemIcon.Get()) icon->GetNode()->SetActive(available);
    if (auto* badge = numState.Get()) badge->GetNode()->SetActive(available);
    if (engine::Node* lock = lockRoot.Get()) lock->SetActive(!available);
    engine::TextLabel* label = propNum.Get();
    if (PropServices::InfiniteProp()) {
        if (label) label->SetText("∞");
        // Leaves before the count is read, so the badge keeps its last index while props are
        // infinite.
        return;
    }
    const int count = App::DataManager().GetPropNumByType(e_PropType);
    // A count of 3 gives badge 1 and the text "3"; 0, or anything below it, gives badge 0 and "+".
    if (auto* badge = numState.Get()) badge->SetIndex(count > 0 ? 1 : 0);
    if (label) label->SetText(count <= 0 ? std::string("+") : std::to_string(count));
}

void PropBtn::PropClick() {
    // Once the level's tasks are complete a press neither spends a prop nor opens the buy window.
    if (LevelLinks::I().IsTaskComplete()) return;
    if (App::DataManager().IsCanUseProp(e_PropType)) {
        PropServices::UseProp(this, e_PropType, GetNode());
        return;
    }
    if (openBuyWindow) openBuyWindow(e_PropType);
}
