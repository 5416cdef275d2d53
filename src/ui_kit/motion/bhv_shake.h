#pragma once
// Shakes its node about its rest position for a while; the main camera carries one so that blasts
// and hammer blows can shake the view.
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class BhvShake : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvShake";

    /// Shake around wherever the node is each frame (something else may be moving it) instead of
    /// around the rest position; the offsets then add up and the node stays where the last put it.
    bool moveingMode = false;
    /// The amplitude dies away each frame.
    bool decayMode = false;
    /// With the default, 1 % of the amplitude a sixtieth of a second, whatever the frame rate.
    float damping = 0.01f;
    /// Seconds a shake lasts when no positive time is given.
    float shakeTime = 0.5f;
    /// Amplitude per local axis at scale 1.
    glm::vec3 intensity{0.05f};
    glm::vec3 _intensity{0.05f};
    glm::vec3 _originPos{0.f};
    bool isShaking = false;
    float _timer = 0.5f;

    static void Describe(engine::TypeInfo<BhvShake>& type);

    /// A shake started during another keeps the first rest position. A non-finite scale is ignored.
    void Shake(float time = 0.5f, float intensityScale = 1.f);
    void Shake(float time, glm::vec3 intensityScale);
    /// Shake(0.5, 1), for binding in data.
    void OnEventShake() { Shake(0.5f, 1.f); }

    void Wake() override;
    void Update() override;
};

}  // namespace KluvBehaviour
