#pragma once
// The burst of the cash balance widget: after an optional delay it plays the particle systems on
// its node, waits out their longest particle life, then hides or destroys the node or leaves it
// shown for the next burst.
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

enum class E_RBParticleType { Visible = 0, Pool = 1, Destroy = 2 };

class RBBhvParticle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RBBhvParticle";

    E_RBParticleType particleType = E_RBParticleType::Pool;
    float delayPlayTime = 0;
    /// The longest start lifetime of the emitting systems below, taken when the component wakes.
    float mParticleMaxTime = 0;
    std::string mPoolName;

    static void Describe(engine::TypeInfo<RBBhvParticle>& type);

    /// Shows the node and plays the burst; a Play during a burst starts it again.
    void Play(std::string poolName);

private:
    void Wake() override;
    engine::Routine Burst();

    engine::RoutineHandle burst_;
};
