#pragma once
// The circle bomb on its button: thrown in from a top corner of the screen onto a random fruit,
// where it blasts with the areas its template gives it.
#include <string_view>

#include <glm/vec3.hpp>

#include "level/bomb_item.h"
#include "level/props/prop_button_state.h"

class PropBombCircleItem : public BombItem {
public:
    static constexpr std::string_view kTypeName = "PropBombCircleItem";
    /// Pixels a second of the thrown bomb.
    static constexpr float kThrowSpeed = 1500;

    ParticleRefs particleTrigger;
    /// The button's picture; it blinks while the bomb is in the air.
    engine::Ref<engine::Node> goPropBombImg;

    static void Describe(engine::TypeInfo<PropBombCircleItem>& type);

    void TriggerBegin_Effects() override;
    void TriggerEnd() override;

    void Trigger_ButtonState(bool isEnable);
    /// Where the bomb lands: a random living fruit, no higher than y 0; the camera's point on the
    /// board when no fruit can be picked.
    static glm::vec3 PickAim();
    /// Throws the flying bomb to `aim` (UI pixels); the seconds after which its blast follows.
    static float ActionBomb(engine::Node* trsBomb, glm::vec3 aim);

private:
    void Trigger_InGame();
    void Wake() override;
    void OnDestroy() override;
};
