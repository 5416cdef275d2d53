#pragma once
// Plays a pooled particle effect at a place and gives it back to its pool when it is over,
// optionally recoloured.
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/fx/particle_system.h"
#include "engine/scene/node.h"
#include "utils/singleton.h"

class EffectCtrl : public KluvUtils::Singleton<EffectCtrl> {
public:
    /// Takes a node from the scene pool `poolName`, plays it at `worldPosition` under `parent` and
    /// returns it after its longest particle life. The node, or null when the pool gave none.
    engine::Node* PlayAndAutoRecycle(engine::Node* parent, std::string_view poolName,
                                     const glm::vec3& worldPosition);
    /// As above, returned after `leftTime`, with every system's colour over lifetime recoloured:
    /// "Ring" and "Glow" take the colour alone, the others on every second colour key.
    engine::Node* PlayWithColorAndAutoRecycle(engine::Node* parent, std::string_view poolName,
                                              const glm::vec3& worldPosition, float leftTime, float r,
                                              float g, float b, float a);
    /// As above, setting the start colour of every system but "Glow" instead.
    engine::Node* PlayWithColorAndAutoRecycleBase1(engine::Node* parent, std::string_view poolName,
                                                   const glm::vec3& worldPosition, float leftTime, float r,
                                                   float g, float b, float a);
    /// The longest start life among the emitting active systems of the node and below; a life
    /// drawn from a curve counts 0. 0 without a system.
    static float CalculatePSTime(engine::ParticleSystem* system);
    /// The recolouring of PlayWithColorAndAutoRecycle, for one system.
    static void Recolour(engine::ParticleSystem& system, const glm::vec4& colour);

private:
    engine::Node* Take(engine::Node* parent, std::string_view poolName, const glm::vec3& worldPosition);
    /// Takes a node, plays its own system and gives it back after `seconds`; null without a node.
    engine::Node* PlayFor(engine::Node* parent, std::string_view poolName, const glm::vec3& worldPosition,
                          float seconds);
    /// Gives the node back to the pool after `seconds`, unless it has changed hands meanwhile.
    static void ReturnLater(engine::Node* node, std::string_view poolName, float seconds);
};
