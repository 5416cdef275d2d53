#pragma once
// An endless idle pulse while the node is enabled: a double scale bump, or a bump with a sway.
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

enum class E_ScaleType { Twice = 0, WithRotateMove = 1 };

class UIAmnScale : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIAmnScale";

    E_ScaleType scaleType = E_ScaleType::Twice;
    /// Seconds before the loop is built.
    float deltaPlayTime = 0.01f;
    /// Pause at the end of each loop.
    float deltaTime = 2;
    /// Length of each group of tweens.
    float runTime = 0.1f;
    /// The bump, as a share of the rest scale.
    float scaleRateOffset = 0.1f;
    /// Full sway angle in degrees.
    float rotateOffset = 10;
    glm::vec3 posOffset{0.f};
    bool isRunOnEnable = false;
    /// Played at least once.
    bool mIsAct = false;
    bool mIsPlay = false;
    glm::vec3 scaleInit{1.f};
    glm::vec3 eulerInit{0.f};
    glm::vec3 localPosInit{0.f};
    engine::Sequence seq;

    static void Describe(engine::TypeInfo<UIAmnScale>& type);

    /// Starts the loop unless it plays already.
    void Play();
    /// Ends the loop where it stands, a loop still waiting to be built included.
    void Stop();

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BuildLater();
    void BuildTwice();
    void BuildWithRotateMove();

    engine::RoutineHandle pending_;
};
