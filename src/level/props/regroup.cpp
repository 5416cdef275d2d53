/*
 * Sorts that move the pile take numbered tickets in one shared queue, and a sort may run only
 * while its ticket is at the front. The movers then start one path tween per node and hand back
 * the longest time drawn, so that a caller can tell when the last node arrives. Fruit go to the
 * places of a plan, while props and movable obstacles travel a loop that ends where it began.
 * Nothing here waits for the tweens or checks the turn; that is left to the caller.
 */
#include "level/props/regroup.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "app/node_record_ctrl.h"
#include "engine/physics/physics_components.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/obstacles/breakable_obstacle_base.h"
#include "level/prop_ctrl.h"
#include "level/prop_item.h"
#include "utils/singleton.h"

namespace {

// Numbers start at 1 because a ticket of 0 means "not queued" in `RegroupTurn`.
struct TurnQueue {
    uint64_t next = 1;
    std::deque<uint64_t> tickets;
};

// Built on first use. The reset hook is registered with each new queue, so the first call after a
// reset builds an empty one.
TurnQueue& Queue() {
    static std::unique_ptr<TurnQueue> queue;
    if (!queue) {
        queue = std::make_unique<TurnQueue>();
        KluvUtils::ResetWithEngine([] { queue.reset(); });
    }
    return *queue;
}

engine::PathOptions CurveOptions() {
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    return options;
}

float Move(engine::Node* node, glm::vec3 to, const Regroup::PathFor& path, Regroup::MoveSpeed speed) {
    const float seconds = engine::Engine::Current().Random().Range(speed.minSeconds, speed.maxSeconds);
    // Without an id of the node's own, so that a tap's shake on the fruit leaves the move alone;
    // a fruit given back to its pool loses it with every tween on it.
    engine::tween::Path(node, path(node->Position(), to), seconds, CurveOptions());
    return seconds;
}

}  // namespace

void RegroupTurn::Join() {
    // Joining twice keeps the first place in the queue.
    if (ticket_ != 0) return;
    TurnQueue& queue = Queue();
    ticket_ = queue.next++;
    queue.tickets.push_back(ticket_);
}

void RegroupTurn::Leave() {
    if (ticket_ == 0) return;
    TurnQueue& queue = Queue();
    // Erases by value, not from the front, so a sort that gives up while waiting does not block
    // the rest: with 1, 2, 3 queued and 2 gone, 3 is ready once 1 leaves.
    std::erase(queue.tickets, ticket_);
    ticket_ = 0;
}

bool RegroupTurn::Ready() const {
    const TurnQueue& queue = Queue();
    return ticket_ != 0 && !queue.tickets.empty() && queue.tickets.front() == ticket_;
}

size_t RegroupTurn::Waiting() { return Queue().tickets.size(); }

namespace Regroup {

glm::vec3 ViewCentre() {
    engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get();
    if (!camera) camera = engine::SceneCamera::Main();
    if (!camera) return glm::vec3(0.f);
    // The camera stands in front of the board; its path point is the spot it looks at, so the
    // moving fruit stay on the board's plane and inside the view.
    const glm::vec3 eye = camera->GetNode()->Position();
    return {eye.x, eye.y, 0.f};
}

float ApplyPlan(const RegroupPlan& plan, const PathFor& path, MoveSpeed speed) {
    float longest = 0;
    FruitItemCtrl& pile = FruitItemCtrl::I();
    for (const auto& [typeId, places] : plan) {
        const FruitList& group = pile.GetTargetGroupByType(typeId);
        // The group may differ in size from the plan: 5 places and 4 fruit make 4 moves. A fruit
        // whose node is gone leaves its place unfilled.
        const size_t count = std::min(places.size(), group.size());
        for (size_t i = 0; i < count; ++i) {
            if (engine::Node* node = group[i].Get())
                longest = std::max(longest, Move(node, places[i], path, speed));
        }
    }
    return longest;
}

float RoundTrips(const PathFor& path, MoveSpeed speed, bool skipLocked) {
    float longest = 0;
    std::vector<engine::Node*> travellers;
    for (const auto& ref : PropCtrl::I().propList()) {
        engine::Node* node = ref.Get();
        PropItem* prop = node ? node->GetComponent<PropItem>() : nullptr;
        if (!prop || prop->isDie() || (skipLocked && prop->isLocked)) continue;
        travellers.push_back(node);
    }
    for (engine::Node* node : MovableObstacles()) travellers.push_back(node);
    // Start and goal are the same point here, so `path` itself has to supply the waypoints that
    // make the loop.
    for (engine::Node* node : travellers)
        longest = std::max(longest, Move(node, node->Position(), path, speed));
    return longest;
}

std::vector<engine::Node*> MovableObstacles() {
    std::vector<engine::Node*> movable;
    for (BreakableObstacleBase* obstacle : BarrierItemCtrl::I().StandingObstacles()) {
        auto* body = obstacle->GetNode()->GetComponent<engine::Rigidbody2D>();
        // A static body stays put, and so does an obstacle with no body at all.
        if (!body || body->BodyType() == engine::BodyType::Static) continue;
        if (obstacle->brokenTimes() <= 0) continue;
        movable.push_back(obstacle->GetNode());
    }
    return movable;
}

}  // namespace Regroup
