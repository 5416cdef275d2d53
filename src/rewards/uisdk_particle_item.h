#pragma once
// A particle effect of a window played once at a place, then hidden, destroyed or left as it is.
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

enum class E_UIParticleItem { None = 0, Disable = 1, Destroy = 2 };

class UISDKParticleItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKParticleItem";

    /// Seconds from the start of the effect to its end action.
    float lifeTime = 1;
    E_UIParticleItem endType = E_UIParticleItem::Disable;

    static void Describe(engine::TypeInfo<UISDKParticleItem>& type);

    /// Shows the node at the world position `pos` and plays its effect once.
    void PlayOnce(glm::vec3 pos);

private:
    void Wake() override;
    engine::Routine Life();

    engine::RoutineHandle life_;
    bool starting_ = false;
};
