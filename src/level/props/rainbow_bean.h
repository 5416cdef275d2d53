#pragma once
// The rainbow bean: a board prop that the candy jar drops. When it goes off (a tap, a chain of
// bombs or a rainbow flight) it sends rainbow flights to up to three fruit near it; with a bomb
// near it, one of the three goes to the bomb instead and sets it off.
//
//   {"name": "PropItemRainbowBean", "RainbowBean": {"propType": 15, "radius": 0.5, "explodeRadius": 3.5}}
#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "level/prop_item.h"

class RainbowBean : public PropItem {
public:
    static constexpr std::string_view kTypeName = "RainbowBean";
    /// Flights a bean sends when no bomb is near it.
    static constexpr int kFlights = 3;
    /// A bean going off scores as a group of this many fruit.
    static constexpr int kScoreGroup = 8;

    /// The reach within which the bean finds its targets.
    float explodeRadius = 3.5f;

    static void Describe(engine::TypeInfo<RainbowBean>& type);

    /// Goes off: the effects and the flights, then the bean's score. The callback is not used.
    void TriggerBegin(std::function<void()> callBack) override;
    void TriggerBegin_Effects() override;
    /// Sends the flights from `posCenter`; `deltaTime` is not used.
    void TriggerIn(glm::vec3 posCenter, float deltaTime) override;
    void TriggerEnd() override;
};
