/*
 * Changes to the player's record are made in memory here and mark it dirty; CheckSave later writes
 * it through SaveManager, so several changes can share one write. InitBegin has to run first,
 * because it loads the record that the other methods read and edit. Coins are a plain number,
 * while items, props, unlocks and stars are counters under text keys.
 */
#include "app/data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/game_data.h"
#include "app/save_manager.h"
#include "app/time_record.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

// Adds in 64 bits and clamps, because int overflow is undefined: 2147483000 + 1000 gives
// 2147483647, not a negative balance.
int SaturatedAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Held in a function-local static, so it is constructed on first use, whichever caller comes
// first.
std::function<bool()>& InfiniteSource() {
    static std::function<bool()> source;
    return source;
}

// Item counters share propData and the "prop_" prefix with PropKey, which appends a type name
// where this appends the id: id 3 gives "prop_3".
std::string ItemKey(int id) { return "prop_" + std::to_string(id); }

}  // namespace

void SaveList::AddValue(const std::string& key, int value) {
    (*this)[key] = SaturatedAdd(GetValue(key), value);
}

// Loading comes first, since both checks below read or overwrite the loaded record. TimeRecord
// must already know whether the day is new.
void DataManager::InitBegin() {
    Init();
    if (mData.isFirstGame) {
        GameData::Instance().ResetPropData();
        mData.isFirstGame = false;
        SetDirty();
    }
    if (TimeRecord::Instance().IsNewDay) {
        // The day's play count and claimed play rewards belong to one game day.
        mData.dailyPlayCount = 0;
        mData.dailyGiftTaskStep = 0;
        SetDirty();
    }
    GameData::Instance().SetLv(mData.lv);
}

void DataManager::Init() { Load(); }

void DataManager::Load() { SaveManager::Instance().Load(SAVE_KEY, mData); }

void DataManager::Save() { SaveManager::Instance().Save(SAVE_KEY, mData); }

// The flag is cleared before the write, so a change marked while Save runs stays dirty for the
// next check.
void DataManager::CheckSave() {
    if (!mIsDirty) return;
    mIsDirty = false;
    Save();
}

void DataManager::SetIsFirstGame(bool first) {
    mData.isFirstGame = first;
    SetDirty();
}

void DataManager::SetLv(int lv) {
    mData.lv = lv;
    SetDirty();
}

void DataManager::SetPreLv(int lv) {
    mData.preLv = lv;
    SetDirty();
}

void DataManager::SetCoinsNum(int coins) {
    mData.coinsNum = coins;
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
    SetDirty();
}

void DataManager::CollectItem(const ItemSlot& slot) {
    if (slot.itemType == "coin") {
        mData.coinsNum = SaturatedAdd(mData.coinsNum, slot.count);
        SetDirty();
    } else if (slot.itemType == "item") {
        mData.propData.AddValue(ItemKey(slot.id), slot.count);
        SetDirty();
    }
}

void DataManager::CollectItem(const std::vector<ItemSlot>& slots) {
    for (const ItemSlot& slot : slots) CollectItem(slot);
}

// Every refusal returns before anything is changed. A negative count is turned away first, as
// subtracting it would add to the balance. With 500 coins, a price of 300 leaves 200, and a price
// of 600 returns false.
bool DataManager::CostItem(const ItemSlot& slot) {
    if (slot.count < 0) return false;
    if (slot.itemType == "item") {
        const std::string key = ItemKey(slot.id);
        if (!mData.propData.HasCount(key, slot.count)) return false;
        mData.propData.SetValue(key, mData.propData.GetValue(key) - slot.count);
    } else if (slot.itemType == "coin") {
        if (mData.coinsNum < slot.count) return false;
        mData.coinsNum -= slot.count;
    } else {
        return false;
    }
    SetDirty();
    return true;
}

void DataManager::CostItem(const std::vector<ItemSlot>& slots) {
    for (const ItemSlot& slot : slots) CostItem(slot);
}

int DataManager::GetItemCount(const std::string& itemType, int id) const {
    if (itemType == "item") return mData.propData.GetValue(ItemKey(id));
    if (itemType == "coin") return mData.coinsNum;
    return 0;
}

// A missing record differs from a stored 0, so a first result of 0 stars is still written. After
// that only a higher count replaces it: 2 then 1 keeps 2.
void DataManager::LvStarLevelDirty(int levelIndex, int stars) {
    const std::string key = "star_" + std::to_string(levelIndex);
    const int* held = mData.levelStarRecord.Find(key);
    if (held && *held >= stars) return;
    mData.levelStarRecord.SetValue(key, stars);
    SetDirty();
}

int DataManager::GetStarByLv(int levelIndex) const {
    return mData.levelStarRecord.GetValue("star_" + std::to_string(levelIndex));
}

// Spending is skipped while props are infinite, but gains still count. An offset of 0 passes too,
// which GetPropNumByType uses to create a missing entry.
void DataManager::PropDirty(E_PropType type, int offset, bool refresh) {
    if (offset < 0 && InfiniteProp()) return;
    mData.propData.AddValue(PropKey(type), offset);
    SetDirty();
    if (refresh) GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
}

int DataManager::GetPropNumByType(E_PropType type) {
    const std::string key = PropKey(type);
    if (!mData.propData.ContainsKey(key)) {
        PropDirty(type, 0, false);
        return 0;
    }
    return mData.propData.GetValue(key);
}

bool DataManager::IsCanUseProp(E_PropType type) { return InfiniteProp() || GetPropNumByType(type) > 0; }

bool DataManager::GetPropUnlockState(E_PropType type) const {
    return InfiniteProp() || mData.propUnlockState.GetValue(PropKey(type)) > 0;
}

void DataManager::UnlockPropState(E_PropType type) {
    mData.propUnlockState.SetValue(PropKey(type), 1);
    SetDirty();
}

void DataManager::SetInfinitePropSource(std::function<bool()> source) {
    InfiniteSource() = std::move(source);
}

// An empty std::function throws when called, so the source is tested before it is asked.
bool DataManager::InfiniteProp() {
    const auto& source = InfiniteSource();
    return source && source();
}
