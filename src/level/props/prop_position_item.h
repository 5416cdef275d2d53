#pragma once
// The position prop on its button: it sorts the pile by kind. Every fruit swings through the
// middle of the view to a new place so that each kind lies together; the board's props and
// movable obstacles swing out and back to where they were. The pile is frozen while they move.
#include <string_view>

#include "engine/async/routine.h"
#include "level/prop_item.h"
#include "level/props/prop_button_state.h"

class PropPositionItem : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropPositionItem";
    /// How far below the fruit container the sparkle bursts.
    static constexpr float kEffectDrop = 1.67f;
    static constexpr float kMinMove = 0.4f;
    static constexpr float kMaxMove = 0.6f;

    ParticleRefs particleTrigger;

    static void Describe(engine::TypeInfo<PropPositionItem>& type);

    void TriggerBegin_Effects() override;
    /// Starts the sort on the button's node; the arguments are not used.
    void TriggerIn(glm::vec3 posCenter, float deltaTime) override;
    void TriggerEnd() override;

    void Trigger_ButtonState(bool isEnable) { ShowTriggerParticles(particleTrigger, isEnable); }

private:
    void Trigger_InGame();
    engine::Routine PositionRoutine();
    void Wake() override;
    void OnDestroy() override;
};
