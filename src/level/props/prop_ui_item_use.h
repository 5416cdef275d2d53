#pragma once
// The launcher on a big prop's button: it takes the prop's act from its pool, stands it in the
// middle of the view and runs it. While the act runs no other big prop can start, and the button
// glows; when the act calls back the button is ready again.
//
//   {"use": "level/props/prop_btn", "PropBtn": {"e_PropType": 10},
//    "PropUIItemUse": {"propType": 10, "particleTrigger": ["trigger"]}}
#include <string_view>

#include "level/prop_item.h"
#include "level/props/prop_button_state.h"

class PropUIItemUse : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropUIItemUse";

    /// Where a big prop's act comes from, and how far above the middle of the view it stands.
    struct ActPlace {
        const char* pool = nullptr;
        float offset = 0;
    };

    ParticleRefs particleTrigger;

    static void Describe(engine::TypeInfo<PropUIItemUse>& type);

    /// The act of a big prop; no pool for any other kind.
    static ActPlace PlaceOf(E_PropType type);

    /// Launches the act and lights the button. An act that cannot be had is reported and changes
    /// nothing: no block, no glow, and the button is alive again, so the use costs nothing.
    void TriggerBegin_Effects() override;
    /// The act's callback: the button is ready again and big props are free.
    void TriggerEnd() override;

    /// Shows (and restarts) or hides the button's glow.
    void Trigger_ButtonState(bool isEnable);
    /// Takes the act from its pool and starts it; false when there is none.
    bool Trigger_InGame();
};
