#pragma once
// An on/off control, alone or in a group where one member at a time is on.
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Toggle";
    /// How the mark shows the state: switched on and off, or faded in and out.
    enum class MarkTransition { None, Fade };

    /// The mark (a tick, a knob) shown while on.
    Ref<Node> graphic;
    MarkTransition toggleTransition = MarkTransition::Fade;
    Event<bool> onValueChanged;

    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return isOn_; }
    /// Sets the state; listeners hear of a change. In a group, turning on turns the others off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark(bool instant);
    void SetMarkAlpha(float alpha);

    bool isOn_ = false;
    float markAlpha_ = -1;  // the faded mark's alpha now; below 0 until first shown
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> joined_;  // the group this toggle is counted in now
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, also at least one.
class ToggleGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "ToggleGroup";

    bool allowSwitchOff = false;

    static void Describe(TypeInfo<ToggleGroup>& type);

    /// The members that are on (one at most once the group has settled).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    /// Turns every member off, when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    /// A member turned on: every other member goes off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    /// With switching off not allowed, turns the first member on when none is.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

TJ_NAMED_ENUM_CODEC(Toggle::MarkTransition, "none", "fade");

}  // namespace engine
