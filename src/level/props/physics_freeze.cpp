/*
 * Keeps one shared hold count for the current level and switches the physics mode by it. Each
 * PhysicsFreeze remembers the level it was taken in, so that stale holds can be told apart.
 */
#include "level/props/physics_freeze.h"

#include <memory>

#include "engine/physics/physics_system.h"
#include "level/game_ctrl.h"
#include "utils/singleton.h"

namespace {

struct FreezeState {
    int holds = 0;
    uint64_t level = 0;
};

FreezeState& State() {
    static std::unique_ptr<FreezeState> state;
    if (!state) {
        state = std::make_unique<FreezeState>();
        KluvUtils::ResetWithEngine([] { state.reset(); });
    }
    return *state;
}

}  // namespace

void PhysicsFreeze::Hold() {
    if (holding_) return;
    FreezeState& state = State();
    const uint64_t level = GameCtrl::I().LevelSerial();
    // The first hold of a new level drops the old count: 2 left over from level 3 become 0, then
    // 1.
    if (state.level != level) state = FreezeState{0, level};
    ++state.holds;
    holding_ = true;
    level_ = level;
    if (engine::PhysicsSystem* physics = engine::FindPhysics2D())
        physics->SetSimulationMode(engine::SimulationMode::Manual);
}

void PhysicsFreeze::Release() {
    if (!holding_) return;
    holding_ = false;
    // Without a physics system the engine is going down, and with it this level.
    engine::PhysicsSystem* physics = engine::FindPhysics2D();
    if (!physics) return;
    FreezeState& state = State();
    // A hold from an earlier level must not lower the new count, or stepping could resume under a
    // prop still moving fruit.
    if (state.level != level_ || state.holds <= 0) return;
    if (--state.holds == 0) physics->SetSimulationMode(engine::SimulationMode::Step);
}

int PhysicsFreeze::Holds() {
    const FreezeState& state = State();
    return state.level == GameCtrl::I().LevelSerial() ? state.holds : 0;
}
