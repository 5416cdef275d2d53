#pragma once
// What the position prop and the blender share when they sort the pile by type: one sort at a
// time, the moves of a plan, and the props and obstacles that take a round trip meanwhile.
//
// Sorts queue up: a sort begun while another still moves fruit would read places in mid-flight
// as its targets, so it waits for its turn and then reads a settled pile.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "level/fruit_item_ctrl.h"

/// A place in the queue of sorts, held from `Join` until `Leave` or the end of its owner.
class RegroupTurn {
public:
    RegroupTurn() = default;
    ~RegroupTurn() { Leave(); }
    RegroupTurn(const RegroupTurn&) = delete;
    RegroupTurn& operator=(const RegroupTurn&) = delete;

    void Join();
    void Leave();
    /// Every sort that joined earlier has left.
    bool Ready() const;

    /// Sorts queued or running.
    static size_t Waiting();

private:
    uint64_t ticket_ = 0;
};

namespace Regroup {

/// The waypoints of one move, after the node's own position, from `from` to `to`.
using PathFor = std::function<std::vector<glm::vec3>(glm::vec3 from, glm::vec3 to)>;

struct MoveSpeed {
    float minSeconds;
    float maxSeconds;
};

/// The middle of the view on the board's plane.
glm::vec3 ViewCentre();

/// Moves each fruit of the plan to its place along `path`, each over a time drawn from `speed`.
/// Returns the longest time drawn (0 when nothing moved).
float ApplyPlan(const RegroupPlan& plan, const PathFor& path, MoveSpeed speed);

/// Sends the props on the board (not dead, and with `skipLocked` not locked either) and the
/// movable obstacles along `path` back to their own places. Returns the longest time drawn.
float RoundTrips(const PathFor& path, MoveSpeed speed, bool skipLocked);

/// Obstacles standing on the board that the pile can push about: with a body that is not static
/// and hits left.
std::vector<engine::Node*> MovableObstacles();

}  // namespace Regroup
