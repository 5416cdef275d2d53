/*
 * Keeps the spawn table and the records of the fruits on the board, and finds groups of touching
 * fruits of one kind. A fruit is drawn by weight, taken from the pool, initialised and entered in
 * two lists under its type id: fruitArr for those on the board and fruitLifeArr for those not
 * dying. Dying removes it from the second list, PutTarget later from the first, and then the node
 * goes back to the pool. fruitNum follows these steps, and fruitNumNeed is worked out again after
 * each change.
 */
#include "level/fruit_item_ctrl.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "home/weekly_quest_manager.h"
#include "level/fruit_item.h"
#include "utils/singleton.h"

namespace {

// Removes the first match only and does nothing if the node is absent.
void Erase(FruitList& list, engine::Node* node) {
    auto it = std::find_if(list.begin(), list.end(), [node](const auto& ref) { return ref.Get() == node; });
    if (it != list.end()) list.erase(it);
}

bool Holds(const FruitList& list, engine::Node* node) {
    return std::any_of(list.begin(), list.end(), [node](const auto& ref) { return ref.Get() == node; });
}

engine::RandomSource& Random() { return engine::Engine::Current().Random(); }

}  // namespace

// ---- FruitTypeMap

FruitList* FruitTypeMap::Find(int typeId) {
    for (auto& [key, list] : entries_)
        if (key == typeId) return &list;
    return nullptr;
}

const FruitList* FruitTypeMap::Find(int typeId) const {
    return const_cast<FruitTypeMap*>(this)->Find(typeId);
}

// An id stays in the map when its list runs empty, so an existing entry is used again for later
// fruits of that kind.
FruitList& FruitTypeMap::Ensure(int typeId) {
    if (FruitList* list = Find(typeId)) return *list;
    return entries_.emplace_back(typeId, FruitList{}).second;
}

size_t FruitTypeMap::CountOf(int typeId) const {
    const FruitList* list = Find(typeId);
    return list ? list->size() : 0;
}

// ---- FruitItemCtrl

FruitItemCtrl& FruitItemCtrl::I() {
    // Built on first use. The reset hook is registered with each new instance, so a call after a
    // reset builds and registers a fresh one.
    static std::unique_ptr<FruitItemCtrl> instance;
    if (!instance) {
        instance = std::make_unique<FruitItemCtrl>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
    }
    return *instance;
}

// Forgets the records only; the nodes themselves are neither pooled nor destroyed here.
void FruitItemCtrl::Reset() {
    isEnable = false;
    fruitInfo.clear();
    fruitArr.Clear();
    fruitLifeArr.Clear();
    typeIdArr.clear();
    mGroupCombat.clear();
    mRecordArr.clear();
    mFruitTotalRate = fruitNum = fruitNumNeed = fruitNumMax = 0;
}

bool FruitItemCtrl::GenerateFruitData(std::string_view text, std::string* error) {
    // The old table goes before parsing, so after a failure it is empty and the random generators
    // return no fruit.
    fruitInfo.clear();
    mFruitTotalRate = 0;
    fruitNum = 0;
    isEnable = true;
    std::string why;
    auto table = ParseFruitRateList(text, &why);
    if (!table) {
        engine::Log::Error("spawn table \"{}\": {}", text, why);
        if (error) *error = why;
        return false;
    }
    fruitInfo = std::move(*table);
    for (const auto& [key, info] : fruitInfo) mFruitTotalRate += info.rate;
    return true;
}

// If several entries share the type, the last one wins; with none the result is all zeros.
S_FruitInfo FruitItemCtrl::GetFruitInfoByType(int type) const {
    S_FruitInfo found(0, 0, 0);
    for (const auto& [key, info] : fruitInfo)
        if (info.type == type) found = info;
    return found;
}

// Walks the table and uses up the draw rate by rate. With rates 10 and 20 and a draw of 15, the
// first entry leaves 5, which falls within the second. A draw beyond the table gives the zero
// record.
S_FruitInfo FruitItemCtrl::PickByDraw(int r) const {
    for (const auto& [key, info] : fruitInfo) {
        if (info.rate < r) {
            r -= info.rate;
            continue;
        }
        return info;
    }
    return {0, 0, 0};
}

void FruitItemCtrl::Count() {
    ++fruitNum;
    // With a maximum of 40, the twelfth fruit leaves a need of 28.
    fruitNumNeed = fruitNumMax - fruitNum;
}

S_FruitInfo FruitItemCtrl::GetFruitInfoRandom() {
    if (fruitInfo.empty()) return {0, 0, 0};
    const S_FruitInfo picked = PickByDraw(Random().Range(0, mFruitTotalRate));
    // The draw itself is counted here, which is why GenerateFruitItemByInfo does not count: using
    // the two together adds one fruit, not two.
    Count();
    return picked;
}

engine::Node* FruitItemCtrl::GenerateFruitItem() {
    if (fruitInfo.empty()) return nullptr;
    engine::Node* spawn = NodeRecordCtrl::I().fruitMask.Get();
    // Draws without counting, so that a pool which gives no fruit leaves the numbers unchanged.
    engine::Node* fruit = GetTargetByInfo(PickByDraw(Random().Range(0, mFruitTotalRate)));
    if (!fruit) return nullptr;
    fruit->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    const float dx = Random().Range(-1.f, 1.f);
    const float dy = Random().Range(-1.f, 1.f);
    // Scatters fruits by up to one unit on each axis, around the spawn node or, without one,
    // around the origin.
    fruit->SetPosition((spawn ? spawn->Position() : glm::vec3(0)) + glm::vec3(dx, dy, 0));
    Count();
    return fruit;
}

engine::Node* FruitItemCtrl::GenerateFruitItem(std::string_view strName, glm::vec3 posTarget) {
    int typeId = 0;
    auto [ptr, ec] = std::from_chars(strName.data(), strName.data() + strName.size(), typeId);
    // The whole name must be a number of at least 100: "301" passes, "301x" and "42" do not.
    if (ec != std::errc() || ptr != strName.data() + strName.size() || typeId < 100) {
        engine::Log::Error("no fruit type id in \"{}\"", strName);
        return nullptr;
    }
    engine::Node* fruit = GenerateFruitItemByInfo(S_FruitInfo::FromTypeId(typeId, 10), posTarget);
    if (fruit) Count();
    return fruit;
}

// Leaves fruitNum alone; the caller has to count the fruit.
engine::Node* FruitItemCtrl::GenerateFruitItemByInfo(const S_FruitInfo& info, glm::vec3 posW) {
    engine::Node* fruit = GetTargetByInfo(info);
    if (!fruit) return nullptr;
    fruit->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
    fruit->SetPosition(posW);
    return fruit;
}

engine::Node* FruitItemCtrl::GetTargetByInfo(const S_FruitInfo& info) {
    if (info.type <= 0) return nullptr;  // an empty table's pick names no fruit
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* node = pools ? pools->GetTarget(E_EasyPollType::FruitItem) : nullptr;
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit) {
        engine::Problems::Report("the fruit pool \"" + std::string(E_EasyPollType::FruitItem) +
                                 "\" gives no fruit");
        // A node without a FruitItem goes back to the pool rather than being lost.
        if (node) pools->PutTarget(E_EasyPollType::FruitItem, node);
        return nullptr;
    }
    // Init comes before the lists: it gives the fruit the same type id as the key used below, and
    // removal later looks the list up by the fruit's own id.
    fruit->Init(info);
    const int typeId = info.typeId();
    // Asked before Ensure adds the id, so that typeIdArr gets it just once.
    if (!fruitArr.Contains(typeId)) typeIdArr.push_back(typeId);
    fruitArr.Ensure(typeId).emplace_back(node);
    fruitLifeArr.Ensure(typeId).emplace_back(node);
    return node;
}

void FruitItemCtrl::PutTargetLife(engine::Node* node) {
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit) return;
    if (FruitList* list = fruitLifeArr.Find(fruit->typeId)) Erase(*list, node);
    // The quest counts calls, not removals: marking one fruit as dying twice adds 2.
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kDestroyFood, 1);
}

// Touches the board list only, so the fruit should have been marked as dying first to be out of
// the living list.
void FruitItemCtrl::PutTarget(engine::Node* node) {
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    FruitList* list = fruit ? fruitArr.Find(fruit->typeId) : nullptr;
    // A second call for the same fruit stops here; otherwise it would be counted down and pooled
    // twice.
    if (!list || !Holds(*list, node)) return;
    Erase(*list, node);
    // The node may be destroyed during the 0.1 s shrink, so the callback holds a Ref and tests it.
    engine::Ref<engine::Node> held(node);
    engine::tween::Scale(node, 0.5f, 0.1f).OnComplete([held] {
        engine::Node* done = held.Get();
        if (!done) return;
        done->SetLocalScale({1, 1, 1});
        if (EasyPoolMgr* pools = EasyPoolMgr::I)
            pools->PutTarget(E_EasyPollType::FruitItem, done);
        else
            engine::Destroy(done);
    });
    // Counts down at once, without waiting for the shrink to end.
    --fruitNum;
    fruitNumNeed = fruitNumMax - fruitNum;
}

void FruitItemCtrl::RemoveFromRecord(int typeId, engine::Node* node) {
    if (FruitList* list = fruitArr.Find(typeId)) Erase(*list, node);
    if (FruitList* list = fruitLifeArr.Find(typeId)) Erase(*list, node);
}

// Pass the fruit's current type id, since PutTarget and PutTargetLife search under that id. Like
// RemoveFromRecord, this leaves fruitNum unchanged, so the pair can move a fruit between kinds.
void FruitItemCtrl::AddToRecord(int typeId, engine::Node* node) {
    if (!node) return;
    fruitArr.Ensure(typeId).emplace_back(node);
    FruitItem* fruit = node->GetComponent<FruitItem>();
    if (!fruit || !fruit->isDie()) fruitLifeArr.Ensure(typeId).emplace_back(node);
}

// ---- the touching group

std::optional<FruitList> FruitItemCtrl::GetTargetGroup(engine::Node* node) {
    // The start fruit is in its own group from the beginning, so a lone fruit gives a group of
    // one, and so does a dying or locked one, which links no others.
    FruitItem* fruit = node ? node->GetComponent<FruitItem>() : nullptr;
    if (!fruit) return std::nullopt;
    mGroupCombat.clear();
    mRecordArr.clear();
    mGroupCombat.emplace_back(node);
    // The start fruit's diameter sets the reach for the whole search.
    mDiameter = fruit->diameter + kLinkSlack;
    // The candidates are the registry list itself: the search never changes it.
    FruitList empty;
    FruitList* candidates = fruitArr.Find(fruit->typeId);
    CollectGroup(candidates ? *candidates : empty);
    // Returns a copy, so the caller's group survives the next search, which clears this list.
    return mGroupCombat;
}

// Grows the group in rounds. With a reach of 1.2 and fruits at x = 0, 1 and 2, starting at 0, the
// first round adds 1, the second adds 2 and the third finds nothing and ends.
void FruitItemCtrl::CollectGroup(FruitList& candidates) {
    for (;;) {
        mRecordArr.clear();
        for (const auto& candidateRef : candidates) {
            engine::Node* candidate = candidateRef.Get();
            if (!candidate || Holds(mGroupCombat, candidate)) continue;
            for (const auto& memberRef : mGroupCombat) {
                engine::Node* member = memberRef.Get();
                FruitItem* item = member ? member->GetComponent<FruitItem>() : nullptr;
                // A dying or locked member is in the group but links nothing further.
                if (!item || item->isDie() || item->isLocked) continue;
                if (glm::distance(member->Position(), candidate->Position()) <= mDiameter) {
                    // New finds wait in a separate list, because the group is being looped over;
                    // the break keeps a candidate near two members from being added twice.
                    mRecordArr.emplace_back(candidate);
                    break;
                }
            }
        }
        // Each round before this one added at least one candidate not yet in the group, so the
        // loop must end.
        if (mRecordArr.empty()) return;
        mGroupCombat.insert(mGroupCombat.end(), mRecordArr.begin(), mRecordArr.end());
    }
}
