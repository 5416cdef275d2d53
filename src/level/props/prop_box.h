#pragma once
// The prop box lying in the pile: a tap opens it into one of six props, each as likely. A line or
// cross bomb is left where the box stood; a basic prop flies to its own button and goes off there.
//
//   {"name": "propItemBox", "PropBox": {"propType": 8, "spriteAtlasProp": "props"}}
#include <array>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "level/prop_item.h"

class PropBox : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropBox";
    /// How long the box lingers, shrinking, after sending a basic prop on its way.
    static constexpr float kFlightLinger = 0.5f;

    /// The atlas of the prop pictures the flying icon is drawn from.
    std::string spriteAtlasProp = "props";

    static void Describe(engine::TypeInfo<PropBox>& type);

    /// What a box can hold, in draw order.
    static constexpr std::array<E_PropType, 6> propArr = {E_PropType::Bomb_line, E_PropType::Bomb_cross,
                                                          E_PropType::Position,  E_PropType::Bomb_Circle,
                                                          E_PropType::Rainbow,   E_PropType::Knife};

    void TriggerBegin_Effects() override;
    void TriggerIn(glm::vec3 posCenter, float deltaTime) override;
    void TriggerEnd() override;
    /// Draws the prop and hands it out.
    void Act();
    /// The prop the box gave last, for whoever watches it open; Other before the first.
    E_PropType LastProp() const { return lastProp_; }

private:
    void GenerateBombInGame(E_PropType type);
    void GenerateProp(E_PropType type);
    engine::Routine DestroySelf(float dt);

    E_PropType lastProp_ = E_PropType::Other;
};
