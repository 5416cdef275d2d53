// Obstacles that drop into the pile as fruit spawn: the drop tables of a level and the rolls.
#include <string>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "level/drop_rate_list.h"
#include "level/fruit_item_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/obstacles/breakable_magic_item.h"
#include "level/obstacles/obstacle_juicer.h"

// True means only that nothing was wrong, not that a table was added. A second table of a kind is
// turned away before it is parsed, so a malformed one there is not reported.
bool BarrierItemCtrl::GenerateBarrierDropData(E_BarrierType type, std::string_view strDropProp) {
    if (strDropProp.empty()) return true;
    for (const DropTable& table : barrierDropInfo)
        if (table.first == type) return true;
    std::string why;
    auto rates = ParseDropRateList(strDropProp, why);
    if (!rates) {
        engine::Problems::Report("obstacle drop table \"" + std::string(strDropProp) + "\": " + why);
        return false;
    }
    barrierDropInfo.emplace_back(type, std::move(*rates));
    return true;
}

// Tables are rolled in the order they were added, and kinds other than Magic and Juicer drop
// nothing.
void BarrierItemCtrl::CheckGenerateBarrierDropItem() {
    // A drop may place an obstacle whose set-up reads the level again; walk a copy.
    const std::vector<DropTable> tables = barrierDropInfo;
    for (const auto& [type, rates] : tables) {
        if (type == E_BarrierType::Magic) GenerateMagic(rates);
        if (type == E_BarrierType::Juicer) GenerateJuicer(rates);
    }
}

// Each pair is rolled on its own, so one call may place several obstacles or none. `boostedLeft`
// is the caller's counter for its kind and is shared by all pairs of the table.
template <class Prepare>
void BarrierItemCtrl::GenerateDrops(const std::vector<DropRate>& rates, int& boostedLeft,
                                    std::string_view pool, Prepare prepare) {
    engine::RandomSource& random = engine::Engine::Current().Random();
    for (const auto& [typeId, percent] : rates) {
        // Read anew for each pair: with one boosted drop left and two pairs of 5 percent, the
        // first rolls at 25, and if it drops the second rolls at 5.
        const int chance = boostedLeft > 0 ? kBoostFactor * percent : percent;
        // The roll runs from 0 to 99, so a chance of 25 passes on 0 to 24, a chance of 0 never
        // passes, and a boosted 20 percent becomes 100 and always does.
        if (random.Range(0, 100) >= chance) continue;
        NodeRecordCtrl& nodes = NodeRecordCtrl::I();
        engine::Node* node = EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(pool) : nullptr;
        // An empty pool ends the whole table, and as the quota is lowered only further down, the
        // failed drop does not use up a boost.
        if (!node) {
            engine::Problems::Report("the obstacle pool \"" + std::string(pool) + "\" gives nothing");
            return;
        }
        if (boostedLeft > 0) --boostedLeft;
        // StandingObstacles searches under this container, so the parent is what makes the drop
        // open to hits and area queries.
        node->SetParent(nodes.barrierContainer.Get());
        // Without a spawn node the drop is scattered around the origin instead.
        const engine::Node* spawn = nodes.fruitMask.Get();
        glm::vec3 at = spawn ? spawn->Position() : glm::vec3(0);
        at.x += random.Range(-2.f, 2.f);
        at.y += random.Range(-1.f, 1.f);
        node->SetPosition(at);
        // Runs once the node has its parent and place, so the obstacle's Init can rely on both.
        prepare(node, typeId);
        // Dropped obstacles stand on the board like the layout's own, so the refill counts them.
        ++barrierNum;
        mBarrierDropList.emplace_back(node);
    }
}

// Only the family of the table's id counts: 302 / 100 gives 3, and the pile's fruit of type 3
// supplies the full id. It is stored before Init so that the set-up sees it.
void BarrierItemCtrl::GenerateMagic(const std::vector<DropRate>& rates) {
    GenerateDrops(rates, mMagicLeftNum, E_EasyPollType::BarrierItemMagic, [](engine::Node* node, int typeId) {
        if (auto* box = node->GetComponent<BreakableMagicItem>()) {
            box->typeId = FruitItemCtrl::I().GetFruitInfoByType(typeId / 100).typeId();
            box->Init();
        }
    });
}

// Unlike the lunch box, the juicer takes the table's id unchanged.
void BarrierItemCtrl::GenerateJuicer(const std::vector<DropRate>& rates) {
    GenerateDrops(rates, mJuiceLeftNum, E_EasyPollType::BarrierItemJuicer,
                  [](engine::Node* node, int typeId) {
                      if (auto* juicer = node->GetComponent<ObstacleJuicer>()) {
                          juicer->juicerTypeId = typeId;
                          juicer->Init();
                      }
                  });
}
