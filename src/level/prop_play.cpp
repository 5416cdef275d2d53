/*
 * Turns a tap or a chain step into one use of a prop, collects fruit groups, and picks the fruit
 * that end-phase bombs are dropped on. HandleBombItem passes its bombs to HandleClick_propItem, so
 * a chained bomb meets the same lock, dead and blocking checks as a tapped one. The dead flag is
 * set before the prop's effects start, which keeps a pooled prop from being used twice.
 */
#include "level/prop_play.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "level/fruit_item.h"
#include "level/prop_ctrl.h"
#include "level/prop_item.h"
#include "ui_kit/tweens/press_tween.h"
#include "utils/pool_support.h"

PropPlayLinks PropPlay::links;

namespace {
// Rests on the numeric values of E_PropType: 10 and 14 count as big, 9 and 15 do not, so
// renumbering the enum changes which props take the big path.
bool IsBigProp(E_PropType type) { return int(type) >= 10 && int(type) <= 14; }
bool Linked(const std::function<bool()>& flag) { return flag && flag(); }
}  // namespace

void PropPlay::ResetPassState() {
    isBombState = false;
    mBombInterval = 0;
}

void PropPlay::HandleClick_propItem(engine::Component* /*caller*/, engine::Node* trsTarget) {
    PropItem* prop = trsTarget ? trsTarget->GetComponent<PropItem>() : nullptr;
    if (!prop || prop->isLocked) return;
    // The dead flag stops only kinds that have a pool; a kind without one gets past this line.
    if (PropCtrl::PoolOf(prop->propType) && prop->isDie()) return;
    if (IsBigProp(prop->propType)) {
        if (Linked(links.isBlockClickUIItem) || Linked(links.isBlockUseHandle)) return;
        // Must come before TriggerBegin, because the check after it reads the flag to learn
        // whether the launch was undone.
        prop->SetIsDie(true);
        prop->TriggerBegin(nullptr);
        // A launcher that found no act has brought its button back to life: nothing was used.
        if (!prop->isDie()) return;
        App::DataManager().PropDirty(prop->propType, -1, true);
        if (auto* press = trsTarget->GetComponent<UIButtonItem>()) press->RunTween();
        return;
    }
    if (Linked(links.isBlockClickProp) || Linked(links.isBlockUseHandle)) return;
    prop->SetIsDie(true);
    prop->TriggerBegin(nullptr);
}

engine::Routine PropPlay::HandleBombItem(engine::Component* caller, std::vector<engine::Node*> bombs,
                                         float deltaTime) {
    App::GameData().ScoreDirty(int(bombs.size()));
    // Tickets, so that a bomb given back and taken again as a new bomb is not set off by this chain.
    std::vector<KluvUtils::PoolTicket> tickets;
    for (engine::Node* node : bombs) tickets.emplace_back(node);
    for (const KluvUtils::PoolTicket& ticket : tickets) {
        auto usable = [&ticket] {
            engine::Node* node = ticket.Get();
            PropItem* prop = node ? node->GetComponent<PropItem>() : nullptr;
            return prop && prop->canUseItem() && PropCtrl::I().IsOnBoard(node);
        };
        // Asked before the wait so that a spent bomb costs no delay, and again after it because
        // the bomb may have gone off or been recycled meanwhile. With a delay of 0.1 and the
        // second of three bombs already dead, the first goes off at about 0.1 and the third at
        // 0.2.
        if (!usable()) continue;
        co_await engine::Seconds(deltaTime);
        if (usable()) HandleClick_propItem(caller, ticket.Get());
    }
}

void PropPlay::BarrierFragileHited(const std::vector<engine::Node*>& barriers) {
    if (!links.barrierHitByBomb) return;
    for (engine::Node* node : barriers) {
        if (node) links.barrierHitByBomb(node);
    }
}

void PropPlay::PutGroupInOrder(engine::Component* host, FruitList group, int rate) {
    if (links.putGroupInOrder) {
        // The rate matters only on this path; the fallback below returns the whole group within
        // this call.
        links.putGroupInOrder(host, std::move(group), rate);
        return;
    }
    for (const auto& ref : group) {
        engine::Node* node = ref.Get();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        if (!fruit || fruit->isDie()) continue;
        FruitItemCtrl::I().PutTargetLife(node);
        FruitItemCtrl::I().PutTarget(node);
    }
}

float PropPlay::CalculateTotalLength(const std::vector<glm::vec3>& points) {
    float total = 0;
    // Starting at 1 makes an empty list or a single point give 0.
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

FruitList PropPlay::GetAllBombPointFruitItem(const FruitItemCtrl& fruits) {
    std::vector<engine::Node*> all;
    for (const auto& [typeId, list] : fruits.fruitArr) {
        for (const auto& ref : list) {
            if (ref.Get()) all.push_back(ref.Get());
        }
    }
    if (all.empty()) return {};
    float baseY = all.front()->Position().y;
    for (engine::Node* node : all) baseY = std::min(baseY, node->Position().y);
    std::vector<int> rowOrder;
    std::map<int, std::vector<engine::Node*>> rows;
    for (engine::Node* node : all) {
        // Rows are 1.5 units high, counted from the lowest fruit: with the base at -4, a fruit at
        // -2.2 gives 1.8 / 1.5 and lands in row 1.
        int key = int((node->Position().y - baseY) / 1.5f);
        if (!rows.contains(key)) rowOrder.push_back(key);
        rows[key].push_back(node);
    }
    FruitList points;
    for (int key : rowOrder) {
        const auto& row = rows[key];
        std::vector<engine::Node*> chosen{row.front()};
        float gap = 2;
        for (engine::Node* node : row) {
            // Compares with the last chosen fruit only, in list order, and the gap widens with
            // each pick. For x values 0, 1, 2.5, 5, 7 it takes 0, then 2.5 (gap becomes 4), skips
            // 5, and takes 7.
            if (std::abs(node->Position().x - chosen.back()->Position().x) >= gap) {
                chosen.push_back(node);
                gap = 2.f * float(chosen.size());
            }
        }
        for (engine::Node* node : chosen) points.emplace_back(node);
    }
    auto& random = engine::Engine::Current().Random();
    // Shuffles in place from the back; the index stays valid because Range leaves out its upper
    // bound.
    for (int i = int(points.size()) - 1; i > 0; --i) std::swap(points[i], points[random.Range(0, i + 1)]);
    return points;
}
