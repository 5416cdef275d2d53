#pragma once
// The flying treasure box: while earning is on, a box crosses the screen on a random curved path
// half a minute after the last one went; a tap plays a rewarded ad and then shows the reward.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/ui/button.h"

class UISDKFlyRBRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKFlyRBRoot";
    /// Seconds from one box leaving to the next appearing, the pause at the start of the path, and
    /// the box's speed in units a second.
    static constexpr float kInterval = 30;
    static constexpr float kPause = 1.5f;
    static constexpr float kSpeed = 120;
    /// How far each point of the path may stray up or down.
    static constexpr float kSpread = 200;
    /// The id of the box's flight, which a tap ends.
    static constexpr const char* kFlightId = "EventUI_Box";

    /// The box; its button is "flyRbBtn".
    engine::Ref<engine::Node> FlyRBNode;
    /// The ends of the path, in the box's parent's space.
    engine::Ref<engine::Node> flyRBNodePos_1;
    engine::Ref<engine::Node> flyRBNodePos_2;
    /// The ease of the flight along the path; an empty curve flies at an even pace.
    engine::Curve boxCurve;

    /// The box of the current scene, or null.
    static UISDKFlyRBRoot* I() { return instance_.Get(); }

    static void Describe(engine::TypeInfo<UISDKFlyRBRoot>& type);

    /// Schedules the next box, when earning is on and no box is out.
    void CheckEvent();
    void OnBtnClick(engine::Button* button);
    engine::Task<> WatchAd();

    /// The five points of a flight from `a` to `b`, with `spread(i)` giving each point's shift in y
    /// in the order they are drawn.
    template <class Spread>
    static std::vector<glm::vec3> Path(glm::vec3 a, glm::vec3 b, Spread&& spread) {
        const glm::vec3 p0 = a + glm::vec3(0, spread(), 0);
        const glm::vec3 p4 = b + glm::vec3(0, spread(), 0);
        const glm::vec3 p2 = (p0 + p4) * 0.5f + glm::vec3(0, spread(), 0);
        const glm::vec3 p1 = (p2 + p0) * 0.5f + glm::vec3(0, spread(), 0);
        const glm::vec3 p3 = (p2 + p4) * 0.5f + glm::vec3(0, spread(), 0);
        return {p0, p1, p2, p3, p4};
    }

private:
    void Wake() override;
    void Start() override;
    void Launch();

    static inline engine::Ref<UISDKFlyRBRoot> instance_;
};
