#pragma once
// The knife on its button: its act cuts across the pile and collects every fruit it touches into
// the orders.
#include <string_view>

#include "level/prop_item.h"
#include "level/props/prop_button_state.h"

class PropKnifeItem : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropKnifeItem";

    ParticleRefs particleTrigger;

    static void Describe(engine::TypeInfo<PropKnifeItem>& type);

    void TriggerBegin_Effects() override;
    void TriggerEnd() override;

    void Trigger_ButtonState(bool isEnable) { ShowTriggerParticles(particleTrigger, isEnable); }

private:
    void Trigger_InGame();
    void Wake() override;
    void OnDestroy() override;
};
