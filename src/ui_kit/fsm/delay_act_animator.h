#pragma once
// Plays one state of its node's animator once, a fixed or a random time after it is first enabled,
// so that copies of one object placed together do not all move in step.
//
//   {"DelayActAnimator": {"isRandom": true, "delayTime": 0.2, "randomTime": 1.5, "amnName": "wave"}}
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class DelayActAnimator : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DelayActAnimator";

    float delayTime = 0;
    /// With isRandom, the upper end of the wait; the lower end is delayTime.
    float randomTime = 1;
    bool isRandom = false;
    std::string amnName;

    static void Describe(engine::TypeInfo<DelayActAnimator>& type);

    engine::Routine Act();

    void OnEnable() override;

private:
    bool acted_ = false;
};
