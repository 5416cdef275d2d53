/*
 * Keeps an on/off state, shows it through a mark and, in a group, holds the members to one choice.
 * Clicks and SetIsOn go through Set, which asks the group's rule, stores the state, turns the
 * other members off, updates the mark and then tells listeners. group_ is the group assigned;
 * joined_ is the one the toggle is registered with, set only between enabling and disabling. Fades
 * are started by ShowMark and carried on frame by frame in Update.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/targets.h"

namespace engine {

void Toggle::Describe(TypeInfo<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("group", &Toggle::group_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::Wake() { ShowMark(true); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->Register(this);
        joined_.Reset(group);
        // Two members that start on: the later one gives way.
        if (isOn_ && group->ActiveToggles().size() > 1) Set(false, false);
    }
    ShowMark(true);
}

// Leaves the group but keeps isOn_, so a toggle enabled again while another member is on gives way
// in OnEnable.
void Toggle::OnDisable() {
    if (ToggleGroup* group = joined_.Get()) group->Unregister(this);
    joined_.Reset();
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = joined_.Get()) group->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = joined_.Get()) old->Unregister(this);
    joined_.Reset();
    group_.Reset(group);
    // An inactive toggle only remembers the group; OnEnable joins it later. Unlike there, a toggle
    // that is on wins here and the members already on go off.
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        joined_.Reset(group);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = joined_.Get();
    // The last member that is on stays on unless the group allows none.
    if (!on && group && !group->allowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = std::any_of(group->Toggles().begin(), group->Toggles().end(),
                                    [&](const Ref<Toggle>& t) { return t.Get() != this && t && t->isOn_; });
        if (!othersOn) return;
    }
    // Stored before the group is told. With A on and B turned on, B is on first, A goes off and
    // its listeners hear false, then B's hear true.
    isOn_ = on;
    if (on && group) group->NotifyToggleOn(this, notify);
    ShowMark(false);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    // Clicking the only member that is on asks for off; Set refuses unless the group allows it,
    // and no event fires.
    SetIsOn(!isOn_);
}

void Toggle::ShowMark(bool instant) {
    Node* mark = graphic.Get();
    if (!mark) return;
    if (toggleTransition == MarkTransition::Fade && mark->GetComponent<ColorTarget>()) {
        // In a fade the node stays active even when off, and only its alpha hides it. Marks
        // without a ColorTarget are switched on and off below.
        mark->SetActive(true);
        // Update carries a fade on from here.
        if (instant || markAlpha_ < 0 || fadeDuration <= 0) SetMarkAlpha(isOn_ ? 1.f : 0.f);
    } else {
        mark->SetActive(isOn_);
    }
}

void Toggle::SetMarkAlpha(float alpha) {
    markAlpha_ = alpha;
    Node* mark = graphic.Get();
    if (ColorTarget* colour = mark ? mark->GetComponent<ColorTarget>() : nullptr) {
        glm::vec4 c = colour->TweenColor();
        c.a = alpha;
        colour->SetTweenColor(c);
    }
}

void Toggle::Update() {
    Selectable::Update();
    if (toggleTransition != MarkTransition::Fade || markAlpha_ < 0) return;
    float target = isOn_ ? 1.f : 0.f;
    // The min and max below land exactly on the target, so this comparison ends the fade.
    if (markAlpha_ == target) return;
    // Unscaled time keeps the fade running whatever the time scale. With fadeDuration 0.2 and a
    // frame of 0.05, the step is 0.25: four frames from 0 to 1.
    float step = fadeDuration > 0
                     ? static_cast<float>(Engine::Current().GetTime().unscaledDeltaTime) / fadeDuration
                     : 1.f;
    SetMarkAlpha(markAlpha_ < target ? std::min(target, markAlpha_ + step)
                                     : std::max(target, markAlpha_ - step));
}

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);
}

// Registering twice keeps one entry. Order of joining matters: EnsureValidState favours the
// earliest member.
void ToggleGroup::Register(Toggle* toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Walks a copy, because a listener may add or remove members during the loop.
    for (const Ref<Toggle>& ref : std::vector(toggles_)) {
        Toggle* other = ref.Get();
        if (!other || other == toggle || !other->isOn_) continue;
        // Written directly instead of through Set, so the rule that keeps the last member on is
        // not applied here.
        other->isOn_ = false;
        other->ShowMark(false);
        if (notify) other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff) return;
    for (const Ref<Toggle>& ref : std::vector(toggles_))
        if (Toggle* toggle = ref.Get()) toggle->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // Keep the first member that is on if several are.
    auto on = ActiveToggles();
    // The first member is still on at this point, so Set lets the later ones go off: with A and C
    // on, C is turned off and its listeners hear of it.
    for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
}

}  // namespace engine
