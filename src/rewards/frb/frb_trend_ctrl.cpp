/*
 * Keeps the same shared records in two containers: `itemList` for order and `itemDic` for lookup
 * by key. The changing operations go through Find, adjust the record in place and set `isDirty`;
 * curve questions go to `strategy`. Nothing here clears the flag.
 */
#include "rewards/frb/frb_trend_ctrl.h"

#include <utility>

#include "engine/platform/log.h"

void FRBTrendCtrl::Init(std::vector<std::shared_ptr<FRBTrendData>> list) {
    itemList = std::move(list);
    for (const auto& record : itemList) {
        if (!record) continue;
        // The first record of a key wins in the map, while a later duplicate still stays in
        // `itemList`.
        if (itemDic.contains(record->key)) {
            engine::Log::Warn("already contain key : {}", record->key);
            continue;
        }
        itemDic.emplace(record->key, record);
    }
}

void FRBTrendCtrl::AddData(std::shared_ptr<FRBTrendData> record) {
    if (!record) return;
    if (itemDic.contains(record->key)) {
        engine::Log::Warn("already contain key : {}", record->key);
        return;
    }
    // The map takes its copy before the move on the next line leaves `record` null.
    itemDic.emplace(record->key, record);
    itemList.push_back(std::move(record));
}

std::shared_ptr<FRBTrendData> FRBTrendCtrl::GetData(const std::string& key) {
    auto found = itemDic.find(key);
    if (found == itemDic.end()) {
        engine::Log::Warn("do not contain key : {}", key);
        return nullptr;
    }
    return found->second;
}

// The returned shared_ptr ends here, but the raw pointer stays valid because `itemDic` holds its
// own reference.
FRBTrendData* FRBTrendCtrl::Find(const std::string& key) { return GetData(key).get(); }

int FRBTrendCtrl::GetValue(const std::string& key, E_FRBTrendValue size) {
    FRBTrendData* record = Find(key);
    return record ? strategy.GetValue(*record, size) : 0;
}

void FRBTrendCtrl::AddValue(const std::string& key, int value, E_FRBTrendValue size) {
    FRBTrendData* record = Find(key);
    if (!record) return;
    record->currentValue += value;
    // A custom step is placed by value: with easing 2, maxValue 1000 and maxTimes 10, a reached
    // 750 gives 1 - sqrt(0.25) = 0.5, so 5 steps.
    if (size == E_FRBTrendValue::Custom)
        record->currentTimes = strategy.GetBaseTimes(
            *record, static_cast<float>(record->currentValue + record->predeterminedValue));
    else
        record->currentTimes += FRBTrendStrategy::Weight(*record, size);
    isDirty = true;
}

void FRBTrendCtrl::AddPredetermineValue(const std::string& key, int value, E_FRBTrendValue size) {
    FRBTrendData* record = Find(key);
    if (!record) return;
    record->predeterminedValue += value;
    // A custom step sets the value aside without moving along the curve.
    record->currentTimes += FRBTrendStrategy::Weight(*record, size);
    isDirty = true;
}

void FRBTrendCtrl::SubPredetermineValue(const std::string& key, int value) {
    FRBTrendData* record = Find(key);
    if (!record) return;
    // Subtract first, since the position is computed from the new sum: on a straight line of 1000
    // over 10 steps, 300 paid and 200 set aside less 100 stands at step 4.
    record->predeterminedValue -= value;
    record->currentTimes =
        strategy.GetBaseTimes(*record, static_cast<float>(record->currentValue + record->predeterminedValue));
    isDirty = true;
}
