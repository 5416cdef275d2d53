#pragma once
// What every prop has: its kind, its reach in area tests, the dead and locked flags, and the four
// steps of its use, called in order: effects, begin, in, end.
#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "app/e_prop_type.h"
#include "engine/scene/component.h"
#include "utils/pool_support.h"

class PropItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PropItem";

    E_PropType propType = E_PropType::Bomb_line;
    float radius = 0.5f;
    bool isLocked = false;

    static void Describe(engine::TypeInfo<PropItem>& type);

    bool isDie() const { return mIsDie; }
    void SetIsDie(bool value) { mIsDie = value; }
    bool canUseItem() const { return !mIsDie && !isLocked; }

    virtual void TriggerBegin_Effects() {}
    /// Runs the callback when there is one, then the effects.
    virtual void TriggerBegin(std::function<void()> callBack);
    virtual void TriggerIn(glm::vec3 /*posCenter*/, float /*deltaTime*/) {}
    /// Hands the prop back to the registry.
    virtual void TriggerEnd();

    void Init() { mIsDie = false; }

    /// The synthesis sparkle placed under the prop; it goes back to its pool with the prop.
    KluvUtils::PoolTicket synthesisEffect;

protected:
    /// An opened prop stops shoving the pile: its collider becomes a trigger and it stops falling.
    void StopShoving();

    bool mIsDie = false;
};
