// Taps on fruit, the collection of a group and the refill of the pile.
#include <algorithm>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/e_audio_type.h"
#include "app/effect_ctrl.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "home/task_manager.h"
#include "level/fruit_item.h"
#include "level/game_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/theme.h"
#include "level/theme_ctrl.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

// The engine is asked for its generator at each call, so no reference to it is stored here.
engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

// Offset between neighbours of one refill batch, multiplied by the fruit's index: the fourth fruit
// (index 3) starts 0.15 right of and 0.15 above the first.
const glm::vec3 kBatchNudge{0.05f, 0.05f, 0};

}  // namespace

// Turns a tap into a collection: finds the group around the tapped fruit, starts the routine that
// takes it away and, from kBigGroup fruit on, adds the obstacle check, a line bomb and the combo
// tip. The routines run on monoCtrl, so without it neither starts. Because group[3] is read for
// big groups, kBigGroup has to stay at 4 or more.
void GameCtrl::HandleClick_fruitItem(engine::Component* monoCtrl, engine::Node* trsTarget) {
    if (IsBlockClickFruit || IsBlockUseHandle || !trsTarget) return;
    FruitItem* fruit = trsTarget->GetComponent<FruitItem>();
    if (!fruit || fruit->isDie()) return;
    std::optional<FruitList> found = FruitItemCtrl::I().GetTargetGroup(trsTarget);
    if (!found) return;
    const FruitList group = std::move(*found);
    const int n = static_cast<int>(group.size());
    if (n <= 1) {
        App::AudioManager().Play("no_matching", 1.f, false);
        fruit->Shake();
    }
    // The fourth fruit's place is read now: the collection below moves it away.
    const glm::vec3 bombAt = n >= kBigGroup && group[3].Get() ? group[3].Get()->Position() : glm::vec3(0);
    // The obstacles beside the group are judged while its fruit still lie where they were tapped.
    if (n >= kBigGroup) BarrierItemCtrl::I().CheckFragileItemBroken(group, fruit->diameter / 2);
    // The routine takes the list by value, so its own copy lives on after this handler returns.
    // Rate 1 puts a wait after each fruit.
    if (n >= 2 && monoCtrl) monoCtrl->StartRoutine(PutGroupInOrderEnumerator(group, 1));
    if (n >= kBigGroup && monoCtrl)
        monoCtrl->StartRoutine(GeneratePropByTypeDelay(E_PropType::Bomb_line, bombAt, kLineBombDelay));
    // Set before the combo event goes out, so a listener that reads it finds the value of this
    // tap. Groups below kBigGroup store -1.
    mComboIndex = n >= kBigGroup ? n : -1;
    if (n >= kBigGroup) KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::UIComboTip);
    GameData::I().ScoreDirty(n);
}

// Claims the fruit of a group for one collection: each living fruit is flagged as dying and
// returned as a ticket, in group order. The flag keeps a second tap or an overlapping group from
// collecting the same fruit. The result is empty when no fruit is left to claim.
std::vector<KluvUtils::PoolTicket> GameCtrl::MarkGroup(const FruitList& group) {
    std::vector<KluvUtils::PoolTicket> marked;
    for (const auto& ref : group) {
        engine::Node* node = ref.Get();
        FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
        // A fruit already dying belongs to the collection that marked it: counting it here too
        // would send its juice twice.
        if (!fruit || fruit->isDie()) continue;
        fruit->SetIsDie(true);
        // A ticket and not a plain pointer, because the caller may wait between fruit while the
        // pool hands the node out again.
        marked.emplace_back(node);
    }
    return marked;
}

// Index of the first order of this type that still lacks fruit, or -1. With orders of types 3, 5,
// 5 and 0, 0, 2 left, type 5 gives index 2. Juice still in the air is not considered, since
// launching a flight leaves the orders as they are.
int GameCtrl::TargetOrderFor(int typeId) const {
    for (size_t i = 0; i < taskInfo.size(); ++i)
        if (taskInfo[i].typeId == typeId && taskInfo[i].leftNum >= 1) return static_cast<int>(i);
    return -1;
}

// Takes one marked fruit off the board. The node must carry a FruitItem, as MarkGroup ensures;
// target is an index from TargetOrderFor, with -1 for no order.
void GameCtrl::CollectOne(engine::Node* node, int target) {
    FruitItem* fruit = node->GetComponent<FruitItem>();
    // Given back meanwhile by someone else (a clean-up of the board): it is no longer there to
    // collect, and its juice was not earned.
    const FruitList* registered = FruitItemCtrl::I().fruitArr.Find(fruit->typeId);
    if (!registered || std::none_of(registered->begin(), registered->end(),
                                    [node](const engine::Ref<engine::Node>& r) { return r.Get() == node; }))
        return;
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    std::string effect;
    engine::Node* cupRoot = nodes.cupRoot.Get();
    // Juice flies only if the order has a slot under the cup root. In the other cases the fruit
    // bursts with the effect of its own type.
    if (target >= 0 && cupRoot && static_cast<size_t>(target) < cupRoot->ChildCount()) {
        FruitJuice(fruit->curC, node->Position(), cupRoot->GetChild(static_cast<size_t>(target)), target);
        effect = kCollectEffect;
    } else {
        effect = ConfigManager::GetFruitEffect(fruit->typeId);
    }
    EffectCtrl::I().PlayWithColorAndAutoRecycle(nodes.themeRoot.Get(), effect, node->Position(), 1.f, 1, 1, 1,
                                                1);
    // Giving the node back comes last, because the juice and the effect still read its place and
    // its type.
    FruitItemCtrl::I().PutTarget(node);
    TaskManager::I().ReportFruitCollected();
}

// Collects a group over time, with a wait after every `rate` fruit: 7 fruit at rate 3 wait after
// the third and the sixth. All fruit are marked before the first wait, so taps made meanwhile
// cannot claim them. One refill follows once the whole group is handled.
engine::Routine GameCtrl::PutGroupInOrderEnumerator(FruitList _group, int rate) {
    // Compared after each wait: if the level has changed, the routine ends without sounds and
    // without a refill.
    const uint64_t level = levelSerial_;
    std::vector<KluvUtils::PoolTicket> marked = MarkGroup(_group);
    if (marked.empty()) co_return;
    // The order is chosen once, from the first fruit, and serves the whole group even if it fills
    // up on the way. The ticket still holds its node here, as nothing has waited since the
    // marking.
    const int target = TargetOrderFor(marked.front().Get()->GetComponent<FruitItem>()->typeId);
    rate = std::max(rate, 1);
    int sinceWait = 0;
    for (const KluvUtils::PoolTicket& ticket : marked) {
        // A fruit given back meanwhile (a bomb took it) may already serve as another fruit.
        if (engine::Node* node = ticket.Get()) CollectOne(node, target);
        if (++sinceWait >= rate) {
            sinceWait = 0;
            co_await engine::Seconds(0);
            if (level != levelSerial_) co_return;
        }
    }
    AudioManager& audio = App::AudioManager();
    // Larger groups sound longer: 5 fruit play three sounds, at once, after 0.05 and after 0.1
    // seconds.
    const size_t count = marked.size();
    audio.Play(E_AudioType::FruitDie, 1.f, 0.1f);
    if (count >= 3) audio.DelayPlay(0.05f, E_AudioType::FruitDie, 1.f);
    if (count >= 5) audio.DelayPlay(0.1f, E_AudioType::FruitDie, 1.f);
    if (count >= 7) audio.DelayPlay(0.15f, E_AudioType::FruitDie, 1.f);
    CheckGenerateFruitItem();
}

// The same collection without waits: all fruit leave within this call and only the sounds are
// spread out. A group with nothing left to mark still asks for a refill here, while the routine
// above just ends.
void GameCtrl::PutGroupInOrder(const FruitList& _group, int) {
    std::vector<KluvUtils::PoolTicket> marked = MarkGroup(_group);
    if (marked.empty()) {
        CheckGenerateFruitItem();
        return;
    }
    const int target = TargetOrderFor(marked.front().Get()->GetComponent<FruitItem>()->typeId);
    const size_t count = marked.size();
    for (size_t k = 0; k < count; ++k) {
        if (engine::Node* node = marked[k].Get()) CollectOne(node, target);
        // The sounds share one second evenly: 4 fruit play at 0, 0.25, 0.5 and 0.75. The casts
        // matter, since integer division would give 0 for every k.
        App::AudioManager().DelayPlay(static_cast<float>(k) / static_cast<float>(count),
                                      E_AudioType::FruitDie, 1.f);
    }
    CheckGenerateFruitItem();
}

// The smaller of the free places on the board and the fruit still needed. With maxItemNum 60, 40
// fruit, 3 props and 2 barriers there are 15 places, so a need of 10 gives 10. The result can be
// zero or negative, which the caller takes as nothing to do.
int GameCtrl::RefillCount() const {
    const FruitItemCtrl& pile = FruitItemCtrl::I();
    const int standing = pile.fruitNum + PropCtrl::I().propNum + BarrierItemCtrl::I().barrierNum;
    return std::min(maxItemNum - standing, pile.fruitNumNeed);
}

// Draws the fruit one by one and gathers equal types, in the order in which each type first
// appears: draws of 2, 5, 2 become {2, 2} and {5}. A batch is created with its first pick, so
// front() always has an element.
std::vector<std::vector<S_FruitInfo>> GameCtrl::DrawRefillBatches(int count) {
    std::vector<std::vector<S_FruitInfo>> batches;
    for (int i = 0; i < count; ++i) {
        const S_FruitInfo pick = FruitItemCtrl::I().GetFruitInfoRandom();
        auto batch = std::find_if(batches.begin(), batches.end(),
                                  [&](const auto& b) { return b.front().type == pick.type; });
        if (batch == batches.end())
            batches.push_back({pick});
        else
            batch->push_back(pick);
    }
    return batches;
}

void GameCtrl::CheckGenerateFruitItem() {
    if (isTaskComplete) return;
    Theme* host = Theme::current.Get();
    // Picks are counted when drawn, so draw none that no routine would spawn.
    if (!host || FruitItemCtrl::I().fruitInfo.empty()) return;
    const int n = RefillCount();
    if (n <= 0) return;
    host->StartRoutine(GenerateFruitItemByInterval(DrawRefillBatches(n)));
}

// Drops the drawn batches one after another, 0.1 seconds apart. The random shift is drawn once per
// batch, so fruit of one type come down close together.
engine::Routine GameCtrl::GenerateFruitItemByInterval(std::vector<std::vector<S_FruitInfo>> batches) {
    const uint64_t level = levelSerial_;
    const float yAdd = ThemeCtrl::I().isOwnNextPos ? kTallRefillLift : 0.f;
    for (const auto& batch : batches) {
        const float dx = Random().Range(-1.f, 1.f);
        const float dy = Random().Range(-1.f, 1.f);
        // Looked up anew for each batch, because the node may be gone after a wait; without it the
        // batch starts around the origin.
        engine::Node* spawn = NodeRecordCtrl::I().fruitMask.Get();
        const glm::vec3 at = (spawn ? spawn->Position() : glm::vec3(0)) + glm::vec3(dx, dy + yAdd, 0);
        // Circles placed on one point would stay merged: each later fruit starts a little aside.
        for (size_t k = 0; k < batch.size(); ++k) {
            FruitItemCtrl::I().GenerateFruitItemByInfo(batch[k], at + kBatchNudge * static_cast<float>(k));
            PropCtrl::I().CheckGeneratePropBox();
            BarrierItemCtrl::I().CheckGenerateBarrierDropItem();
        }
        co_await engine::Seconds(0.1);
        if (level != levelSerial_) co_return;
    }
}
