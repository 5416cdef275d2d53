// The orders of a level, their cups and customers, and the juice flights that fill them.
#include <algorithm>
#include <numeric>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "level/cup_order.h"
#include "level/customer.h"
#include "level/game_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/sfx_flying_food.h"
#include "level/theme.h"
#include "level/ui_cup_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"

// Starts a level's order list from its text. The old orders are cleared before parsing, so after a
// failure the list is empty and holds nothing of the previous level. The parser gets MAX_CUP_NUM
// as its limit and the caller's error string.
bool GameCtrl::GenerateTaskInfo(std::string_view strTask, std::string* error) {
    isTaskComplete = false;
    isBombState = false;
    taskInfo.clear();
    auto orders = ParseJuiceNeedList(strTask, MAX_CUP_NUM, error);
    if (!orders) return false;
    taskInfo = std::move(*orders);
    return true;
}

// Returns a copy, so changing the result leaves the order itself untouched. An index out of range
// gives an order of zeros.
S_TaskInfo GameCtrl::GetTaskInfoByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= taskInfo.size()) return S_TaskInfo(0, 0, 0);
    return taskInfo[static_cast<size_t>(index)];
}

// Takes the first order of the type even if it is already full, unlike TargetOrderFor, which skips
// full ones.
S_TaskInfo GameCtrl::GetTaskInfoByTypeId(int typeId) const {
    for (const S_TaskInfo& order : taskInfo)
        if (order.typeId == typeId) return order;
    return S_TaskInfo(0, 0, 0);
}

bool GameCtrl::IsTaskFruit(int typeId) const {
    return std::any_of(taskInfo.begin(), taskInfo.end(),
                       [typeId](const S_TaskInfo& o) { return o.typeId == typeId; });
}

// Picks customers out of the figures 1 to 8. The seed depends only on the level, 433 for level 3,
// so a level shows the same customers each time it is played.
std::vector<int> GameCtrl::CustomerIdsFor(int savedLevel, int count) {
    std::vector<int> figures(8);
    std::iota(figures.begin(), figures.end(), 1);
    KluvUtils::MyRandom::SetSeed(savedLevel * 111 + 100);
    std::vector<int> ids = KluvUtils::MyRandom::ListMult(figures, count);
    // Ends the fixed seed, so that later draws from MyRandom do not follow the level number.
    KluvUtils::MyRandom::ResetSeed();
    return ids;
}

// Lays out the cup slots for the current layout and gives each order its slot and customer. It
// needs the orders from GenerateTaskInfo, since both the customer count and the cups come from
// taskInfo.
void GameCtrl::InitAllCups() {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    engine::Node* cupRoot = nodes.cupRoot.Get();
    engine::Node* pointRoot = nodes.curPointRoot.Get();
    // The points are the children of the first child of the point root, not of the root itself.
    engine::Node* points = pointRoot ? pointRoot->GetChild(0) : nullptr;
    if (!cupRoot) {
        engine::Problems::Report("the game scene has no cup root");
        return;
    }
    const size_t pointCount = points ? points->ChildCount() : 0;
    // Slots without a point are switched off: with 3 points and 5 slots, slots 0 to 2 are placed
    // and 3 and 4 are hidden, if MAX_CUP_NUM allows that many.
    for (size_t k = 0; k < static_cast<size_t>(MAX_CUP_NUM) && k < cupRoot->ChildCount(); ++k) {
        engine::Node* slot = cupRoot->GetChild(k);
        const bool used = k < pointCount;
        slot->SetActive(used);
        if (used) slot->SetPosition(points->GetChild(k)->Position());
    }
    // An order needs both a slot and a point, so the smallest of the three numbers decides. Orders
    // beyond it are reported and get no cup.
    const size_t usable = std::min({pointCount, cupRoot->ChildCount(), static_cast<size_t>(MAX_CUP_NUM)});
    if (taskInfo.size() > usable)
        engine::Problems::Report("the level has " + std::to_string(taskInfo.size()) + " orders but " +
                                 std::to_string(usable) + " cup points");
    const std::vector<int> ids = CustomerIdsFor(DataManager::I().mData.lv, GetTaskCount());
    CupOrder::OrderCompleteIndex = 0;
    for (size_t i = 0; i < taskInfo.size() && i < usable && i < ids.size(); ++i)
        if (auto* order = cupRoot->GetChild(i)->GetComponent<CupOrder>())
            order->Init(taskInfo[i], static_cast<int>(i), ids[i]);
}

namespace {

// Finds where juice should land, trying the cup's UI icon, then its world sprite, then the slot
// itself. Without a slot it is the origin.
glm::vec3 IconPositionOf(engine::Node* slot) {
    CupOrder* order = slot ? slot->GetComponent<CupOrder>() : nullptr;
    UICupItem* cup = order ? order->cupItem.Get() : nullptr;
    if (cup && cup->uIAtlasFrame) return cup->uIAtlasFrame.Get()->GetNode()->Position();
    // A cup drawn in the world shows its fruit through a sprite: the juice flies into that.
    if (cup && cup->worldIcon) return cup->worldIcon.Get()->GetNode()->Position();
    return slot ? slot->Position() : glm::vec3(0);
}

// Ends one drop: its food component is disposed of first, then the node goes back to the pool, or
// is destroyed when the pools no longer exist.
void ReturnFlight(engine::Node* node) {
    if (auto* food = node->GetComponent<SfxFlyingFood>()) food->Dispose();
    if (EasyPoolMgr* pools = EasyPoolMgr::I)
        pools->PutTarget(E_EasyPollType::FlyingFoodTrail, node);
    else
        engine::Destroy(node);
}

}  // namespace

// The colour is not used; the look of the drop comes from the order's fruit type in SendJuice.
void GameCtrl::FruitJuice(glm::vec4, glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex) {
    SendJuice(posInit, trsTargetCup, taskIndex, 2.f, "pick0");
}

// Sends one drop from posInit to a cup and credits the order when it has landed. The landing has
// two stages: the path ends with a sound, then the drop shrinks for half a second, and only then
// does the order grow by one.
void GameCtrl::SendJuice(glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex, float spread,
                         const char* arrivalSound) {
    // Checked before a node is taken from the pool, so a bad index costs nothing. The landing code
    // relies on it too when it indexes taskInfo.
    if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= taskInfo.size()) return;
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* node = pools ? pools->GetTarget(E_EasyPollType::FlyingFoodTrail) : nullptr;
    if (!node) {
        engine::Problems::Report(std::string("the juice pool \"") + E_EasyPollType::FlyingFoodTrail +
                                 "\" gives nothing");
        return;
    }
    node->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    // Set after the parent, so the change of parent cannot shift the starting point.
    node->SetPosition(posInit);
    node->SetLocalScale(glm::vec3(1.1f));
    if (auto* food = node->GetComponent<SfxFlyingFood>())
        food->Init(taskInfo[static_cast<size_t>(taskIndex)].typeId);

    const glm::vec3 p0 = posInit;
    // Read once at launch: a cup that moves later does not bend the path.
    const glm::vec3 p2 = IconPositionOf(trsTargetCup);
    engine::RandomSource& random = engine::Engine::Current().Random();
    const float ox = random.Range(-spread, spread);
    const float oy = random.Range(-spread, spread);
    // The midpoint pushed aside at random, so drops of one group take different curves. From (0,
    // 0) to (4, 8) with spread 2, it lies between 0 and 4 in x and between 2 and 6 in y.
    const glm::vec3 p1((p0.x + p2.x) / 2 + ox, (p0.y + p2.y) / 2 + oy, (p0.z + p2.z) / 2);
    // Longer paths take longer: a total length of 10 adds 0.1 seconds to the random 0.7 to 1.
    const float duration = KluvUtils::MyRandom::Range(0.7f, 1.f) + 0.01f * CalculateTotalLength({p0, p1, p2});

    // Landed drops leave empty tickets behind; clearing them at each launch keeps the list from
    // growing through the level.
    std::erase_if(flights_, [](const KluvUtils::PoolTicket& t) { return !t; });
    flights_.emplace_back(node);
    const KluvUtils::PoolTicket ticket(node);
    const uint64_t level = levelSerial_;
    engine::Ref<engine::Node> slot(trsTargetCup);
    const std::string sound = arrivalSound;
    // Runs long after this call has returned, so it captures copies. The ticket tells whether the
    // node still serves this flight, and the serial whether the level is still the same.
    const auto arrived = [this, ticket, level, slot, taskIndex, sound] {
        engine::Node* drop = ticket.Get();
        if (!drop || level != levelSerial_) return;
        App::AudioManager().Play(sound, 1.f, 0.05f);
        engine::tween::Scale(drop, 0.f, 0.5f).SetId(drop).OnComplete([this, ticket, level, slot, taskIndex] {
            engine::Node* done = ticket.Get();
            if (!done || level != levelSerial_) return;
            // The order is changed as a copy and written back, and the same copy then goes to the
            // cup and to the listeners, so both see the new amount.
            S_TaskInfo order = taskInfo[static_cast<size_t>(taskIndex)];
            order.OwnNumDirty(1);
            taskInfo[static_cast<size_t>(taskIndex)] = order;
            if (engine::Node* cup = slot.Get())
                if (auto* cupOrder = cup->GetComponent<CupOrder>())
                    cupOrder->UpdateProgress(order.GetProgress());
            KluvEvents::GlobalEvent::Dispatcher<S_TaskInfo>(KluvEvents::GlobalEvents::CupDirty, order);
            ReturnFlight(done);
            // Drops that land after the last order is full still count, but must not start the end
            // phase again.
            if (!isTaskComplete) CheckTaskComplete();
        });
    };
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    engine::tween::Path(node, {p1, p2}, duration, options)
        .SetEase(engine::Ease::InCubic)
        .SetId(node)
        .OnComplete(arrived);
}

// Judges whether the level is won, sets the two switches to match and starts the end phase on the
// layout.
void GameCtrl::CheckTaskComplete() {
    // The test for an empty list is needed because all_of is true for no elements, and a level
    // without orders would count as won.
    isTaskComplete = !taskInfo.empty() && std::all_of(taskInfo.begin(), taskInfo.end(),
                                                      [](const S_TaskInfo& o) { return o.isComplete; });
    FruitItemCtrl::I().isEnable = !isTaskComplete;
    PropCtrl::I().isEnableSynthesisBigBomb = !isTaskComplete;
    if (!isTaskComplete) return;
    if (Theme* host = Theme::current.Get())
        host->StartRoutine(PropPlay::GenerateBombsAfterPassLv());
    else
        engine::Problems::Report("every order is full but no layout runs the end phase");
}

// Skips hidden slots and orders without a figure, so the list can be shorter than taskInfo and its
// indices need not match the orders.
std::vector<glm::vec3> GameCtrl::CustomerPositions() const {
    std::vector<glm::vec3> positions;
    engine::Node* cupRoot = NodeRecordCtrl::I().cupRoot.Get();
    if (!cupRoot) return positions;
    for (size_t i = 0; i < taskInfo.size() && i < cupRoot->ChildCount(); ++i) {
        engine::Node* slot = cupRoot->GetChild(i);
        CupOrder* order = slot->ActiveInHierarchy() ? slot->GetComponent<CupOrder>() : nullptr;
        if (Customer* figure = order ? order->customer.Get() : nullptr)
            positions.push_back(figure->GetNode()->Position());
    }
    return positions;
}

// Counts the tickets that still hold a node, because landed drops stay in the list until the next
// launch.
size_t GameCtrl::FlightCount() const {
    return static_cast<size_t>(
        std::count_if(flights_.begin(), flights_.end(), [](const auto& t) { return bool(t); }));
}

void GameCtrl::EndFlights() {
    // Stored flights end their tweens, so no unit of the last level lands in the next one.
    for (const KluvUtils::PoolTicket& ticket : flights_)
        if (engine::Node* node = ticket.Get()) ReturnFlight(node);
    flights_.clear();
}
