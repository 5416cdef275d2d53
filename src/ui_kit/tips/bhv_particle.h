#pragma once
// Plays the particle effect on its node after an optional delay, waits out its longest particle
// lifetime and then hides, pools or destroys the node.
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace KluvBehaviour {

/// The longest start lifetime among the `systems` that emit. A lifetime read from a curve counts as
/// nothing: its length is not known before it plays.
float LongestStartLifetime(const std::vector<engine::ParticleSystem*>& systems);

enum class E_ParticleType { Visible = 0, Pool = 1, Destroy = 2 };

class BhvParticle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvParticle";

    E_ParticleType particleType = E_ParticleType::Pool;
    /// Seconds before the effect starts.
    float delayPlayTime = 0;
    /// The effect's length, worked out when the component wakes.
    float mParticleMaxTime = 0;
    /// The pool the node returns to, from the last Play.
    std::string mPoolName;

    static void Describe(engine::TypeInfo<BhvParticle>& type);

    float particleMaxTime() const { return mParticleMaxTime; }
    /// Activates the node and plays the effect; a second Play restarts it.
    void Play(std::string poolName);

    /// Makes every active system scale with its parents and takes the largest start lifetime of
    /// those that emit (a curve lifetime counts 0).
    void Wake() override;

private:
    engine::Routine Life();

    engine::RoutineHandle life_;
};

}  // namespace KluvBehaviour
