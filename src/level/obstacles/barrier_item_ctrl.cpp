/*
 * Finds the obstacles under the registered container, passes hits to them and plugs these services
 * into the level's and the props' seams. Nothing is cached between searches: hits and area queries
 * walk the container afresh, while barrierNum is a separate count that Init sets. A level start
 * runs Reset to forget the last level, then takes the drop tables, and Init counts and prepares
 * what stands. Callers on the other side of the seams reach the instance through I() at call time,
 * so no seam holds a pointer to it.
 */
#include "level/obstacles/barrier_item_ctrl.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

#include "app/node_record_ctrl.h"
#include "level/area_query.h"
#include "level/fruit_item.h"
#include "level/level_links.h"
#include "level/obstacles/breakable_container.h"
#include "level/obstacles/breakable_obstacle_base.h"
#include "level/obstacles/obstacle_group.h"
#include "level/prop_play.h"
#include "utils/singleton.h"

// The first call also plugs the seams; until then they give their neutral answers.
BarrierItemCtrl& BarrierItemCtrl::I() {
    static std::unique_ptr<BarrierItemCtrl> instance;
    if (!instance) {
        instance = std::make_unique<BarrierItemCtrl>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
        instance->PlugLinks();
    }
    return *instance;
}

// The boost quotas are refilled even for a level without a container. The count is taken before
// the obstacles are prepared, and is assigned rather than added, so a second call does not double
// it.
void BarrierItemCtrl::Init() {
    mJuiceLeftNum = kBoostedDrops;
    mMagicLeftNum = kBoostedDrops;
    if (!NodeRecordCtrl::I().barrierContainer.Get()) return;
    const std::vector<BreakableObstacleBase*> obstacles = StandingObstacles();
    barrierNum = static_cast<int>(obstacles.size());
    for (BreakableObstacleBase* obstacle : obstacles) obstacle->Init();
}

void BarrierItemCtrl::Reset() {
    // The seams are made afresh with each engine; a level start is where they must hold.
    PlugLinks();
    // Init leaves the count alone when no container is registered, so this zero is what such a
    // level keeps.
    barrierNum = 0;
    // GenerateBarrierDropData keeps the first table of a kind, so a table left from the last level
    // would shut out the new one.
    barrierDropInfo.clear();
    mBarrierDropList.clear();
}

std::vector<BreakableObstacleBase*> BarrierItemCtrl::StandingObstacles() const {
    engine::Node* container = NodeRecordCtrl::I().barrierContainer.Get();
    if (!container) return {};
    return container->GetComponentsInChildren<BreakableObstacleBase>(false);
}

// One radius stands for every fruit of the group. An obstacle takes a single hit however many of
// the fruit touch it, and fruit that are already gone are skipped.
void BarrierItemCtrl::CheckFragileItemBroken(const FruitList& groupFruit, float radius) {
    std::vector<engine::Ref<BreakableObstacleBase>> hit;
    for (BreakableObstacleBase* obstacle : StandingObstacles()) {
        const glm::vec3 at = obstacle->GetNode()->Position();
        // With an obstacle of radius 0.5 and fruit of radius 0.4 the reach is 0.5 + 0.1 + 0.4 =
        // 1.0, so a fruit 0.95 away still hits though the two are 0.05 apart.
        const float reach = obstacle->radius() + kHitSlack + radius;
        const bool touched =
            std::any_of(groupFruit.begin(), groupFruit.end(), [&](const engine::Ref<engine::Node>& f) {
                const engine::Node* fruit = f.Get();
                return fruit && glm::distance(fruit->Position(), at) <= reach;
            });
        // Held as a Ref, so an obstacle that an earlier hit destroyed can be told by its null and
        // passed over below.
        if (touched) hit.emplace_back(obstacle);
    }
    // Hits are given only after the search: a breaking obstacle may change what stands.
    for (const auto& ref : hit)
        if (BreakableObstacleBase* obstacle = ref.Get())
            obstacle->Hited(BreakableObstacleBase::E_EliminationMethod::Normal);
}

namespace {

// Shared body of the three area queries: `inside` gets an obstacle's position and radius and
// decides alone. The result holds plain node pointers, so a caller whose hits may destroy nodes
// has to guard them itself.
std::vector<engine::Node*> StandingNodesWhere(const BarrierItemCtrl& barriers, auto inside) {
    std::vector<engine::Node*> found;
    for (BreakableObstacleBase* obstacle : barriers.StandingObstacles())
        if (inside(obstacle->GetNode()->Position(), obstacle->radius())) found.push_back(obstacle->GetNode());
    return found;
}

}  // namespace

// This query and the two after it differ only in the AreaQuery test; each hands over the
// obstacle's radius, so its size can count and not just its centre.
std::vector<engine::Node*> BarrierItemCtrl::GetAllBarrierFragileItemWithinRectangle(glm::vec2 pos,
                                                                                    glm::vec2 rect) const {
    return StandingNodesWhere(*this,
                              [&](glm::vec3 at, float r) { return AreaQuery::InBox(pos, rect, at, r); });
}

std::vector<engine::Node*> BarrierItemCtrl::GetAllBarrierFragileItemWithinRectangle(
    const engine::Rect2& rect) const {
    return StandingNodesWhere(*this, [&](glm::vec3 at, float r) { return AreaQuery::InRect(rect, at, r); });
}

std::vector<engine::Node*> BarrierItemCtrl::GetAllBarrierFragileItemWithinCircle(glm::vec3 pos,
                                                                                 float radius) const {
    return StandingNodesWhere(*this,
                              [&](glm::vec3 at, float r) { return AreaQuery::InCircle(pos, radius, at, r); });
}

// Assigns every seam outright, so repeated calls replace the hooks and never stack them. The hooks
// capture nothing and look the registry up when they run.
void BarrierItemCtrl::PlugLinks() {
    LevelLinks& links = LevelLinks::I();
    // The seam returns nothing, so the false for a malformed table stops here; the problem has
    // been reported by then.
    links.generateMagicDrops = [](const std::string& text) {
        BarrierItemCtrl::I().GenerateBarrierDropData(E_BarrierType::Magic, text);
    };
    links.generateJuicerDrops = [](const std::string& text) {
        BarrierItemCtrl::I().GenerateBarrierDropData(E_BarrierType::Juicer, text);
    };
    // The old groups are dropped before the container is checked, so a missing container leaves an
    // empty list and not the groups of the last layout.
    links.gatherObstacleGroups = [](engine::Node* container) {
        auto& groups = BarrierItemCtrl::I().barrierGroups;
        groups.clear();
        if (!container) return;
        for (ObstacleGroup* group : container->GetComponentsInChildren<ObstacleGroup>(false)) {
            group->isDie = false;
            groups.emplace_back(group);
        }
    };
    links.hasLastCameraPoint = [](engine::Node* container) {
        if (!container) return false;
        const auto groups = container->GetComponentsInChildren<ObstacleGroup>(true);
        return std::any_of(groups.begin(), groups.end(),
                           [](const ObstacleGroup* g) { return g->isLastPoint; });
    };
    links.prepareBreakables = [](engine::Node* layout) {
        if (!layout) return;
        for (BreakableContainer* shell : layout->GetComponentsInChildren<BreakableContainer>(true))
            shell->SetBrokenTimes(1);
    };
    PropPlayLinks& props = PropPlay::links;
    props.barriersInRect = [](const engine::Rect2& rect) {
        return BarrierItemCtrl::I().GetAllBarrierFragileItemWithinRectangle(rect);
    };
    props.barriersInCircle = [](glm::vec3 pos, float radius) {
        return BarrierItemCtrl::I().GetAllBarrierFragileItemWithinCircle(pos, radius);
    };
    // A null node or one without an obstacle component is ignored. The hit is marked as Bomb,
    // which lets an obstacle tell it from the Normal hit of a fruit group.
    props.barrierHitByBomb = [](engine::Node* node) {
        if (auto* obstacle = node ? node->GetComponent<BreakableObstacleBase>() : nullptr)
            obstacle->Hited(BreakableObstacleBase::E_EliminationMethod::Bomb);
    };
    // Kills directly through HandleDie, without going through Hited. The list is gathered first
    // because a death may change the hierarchy being searched, and each entry is checked again
    // because an earlier death may have destroyed or hidden it.
    props.killAllBarriers = [] {
        std::vector<engine::Ref<BreakableObstacleBase>> standing;
        for (BreakableObstacleBase* obstacle : BarrierItemCtrl::I().StandingObstacles())
            standing.emplace_back(obstacle);
        for (const auto& ref : standing)
            if (BreakableObstacleBase* obstacle = ref.Get();
                obstacle && obstacle->GetNode()->ActiveInHierarchy())
                obstacle->HandleDie();
    };
}
