#pragma once
// Holds the 2D physics still while a prop moves fruit by hand. Several props may hold it at once
// (a shovel sweeping while the pile is sorted); stepping comes back when the last hold of the
// level lets go. A hold is let go when its owner ends, so a routine stopped half-way (its node
// deactivated, the scene left) never leaves the pile frozen. A level start turns stepping on by
// itself, so holds of an earlier level no longer count.
#include <cstdint>

class PhysicsFreeze {
public:
    PhysicsFreeze() = default;
    ~PhysicsFreeze() { Release(); }
    PhysicsFreeze(const PhysicsFreeze&) = delete;
    PhysicsFreeze& operator=(const PhysicsFreeze&) = delete;

    /// Switches the simulation to manual; a second call of the same hold does nothing.
    void Hold();
    /// Lets go; the last hold of the level switches stepping back on.
    void Release();
    bool Holding() const { return holding_; }

    /// Holds of the current level.
    static int Holds();

private:
    bool holding_ = false;
    uint64_t level_ = 0;
};
