#pragma once
// The rainbow on its button: a glowing trail flies from the button to every fruit of one random
// kind, and each fruit bursts as its trail arrives. It feeds no order.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/routine.h"
#include "level/prop_item.h"
#include "level/props/prop_button_state.h"

class PropRainbowItem : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropRainbowItem";
    /// World units a second of a trail.
    static constexpr float kTrailSpeed = 20;
    /// Seconds from the last trail's start to the end of the act.
    static constexpr float kEndDelay = 0.75f;

    ParticleRefs particleTrigger;

    static void Describe(engine::TypeInfo<PropRainbowItem>& type);

    void TriggerBegin_Effects() override;
    void TriggerEnd() override;

    void Trigger_ButtonState(bool isEnable) { ShowTriggerParticles(particleTrigger, isEnable); }
    /// Starts the act; the use path reaches it through the effects.
    void Trigger_InGame();

    /// The fruit the rainbow takes: a copy of the living, unheld fruit of one random kind.
    static std::vector<engine::Node*> PickGroup();
    /// Where the trails start on the board: under the button.
    glm::vec3 StartPoint() const;

private:
    engine::Routine Run();
    void Wake() override;
    void OnDestroy() override;
};
