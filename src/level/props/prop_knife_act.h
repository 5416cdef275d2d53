#pragma once
// The knife's cut: a pooled blade with a trigger collider and a trail that sweeps from beyond the
// left of the screen to beyond its right along a random curve between the lowest fruit and the
// middle of the view. Every living fruit it touches is collected once.
#include <array>
#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "level/props/i_prop_act_handle.h"

class PropKnifeAct : public engine::Component, public IPropActHandle {
public:
    static constexpr std::string_view kTypeName = "PropKnifeAct";
    /// World units a second along the path.
    static constexpr float kSpeed = 9.6f;
    /// Seconds the blade stays after the cut, so the last collections can begin.
    static constexpr float kLinger = 0.1f;

    static void Describe(engine::TypeInfo<PropKnifeAct>& type);

    /// Runs the cut; the blade goes back to its pool before `inCallback` is called, once.
    void Act(std::function<void()> inCallback) override;

    /// The four points of a cut for a view centred on `centre`, half `w` wide, over fruit
    /// starting at `ymin`, from draws u0, q1, u1, q2, u2, u3 in that order.
    static std::array<glm::vec3, 4> PathFor(glm::vec2 centre, float w, float ymin,
                                            const std::array<float, 6>& draws);

    void OnTriggerBegin(const engine::Contact2D& contact) override;

private:
    std::function<void()> mCallback;
};
