#include "rewards/frb/frb_fixed_ctrl.h"

#include <cstddef>

namespace {

bool Holds(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

void FRBFixedCtrl::Init(std::vector<std::shared_ptr<FRBFixedData>> list) {
    itemList = std::move(list);
    for (const auto& record : itemList)
        if (record) itemDic.try_emplace(record->key, record);
}

void FRBFixedCtrl::AddData(std::shared_ptr<FRBFixedData> record) {
    if (!record || itemDic.contains(record->key)) return;
    itemDic.emplace(record->key, record);
    itemList.push_back(std::move(record));
}

std::shared_ptr<FRBFixedData> FRBFixedCtrl::GetData(const std::string& key) const {
    auto found = itemDic.find(key);
    return found == itemDic.end() ? nullptr : found->second;
}

int FRBFixedCtrl::GetState(const std::string& key, int index) const {
    auto record = GetData(key);
    return record && Holds(record->itemStateList, index) ? record->itemStateList[index] : 0;
}

void FRBFixedCtrl::SetState(const std::string& key, int index, int state) {
    auto record = GetData(key);
    if (!record || !Holds(record->itemStateList, index)) return;
    record->itemStateList[index] = state;
    isDirty = true;
}

int FRBFixedCtrl::GetValue(const std::string& key, int index) const {
    auto record = GetData(key);
    return record && Holds(record->itemList, index) ? record->itemList[index] : -1;
}

std::pair<int, int> FRBFixedCtrl::GetInfo(const std::string& key, int index) const {
    auto record = GetData(key);
    if (!record || !Holds(record->itemList, index) || !Holds(record->itemStateList, index)) return {-1, -1};
    return {record->itemList[index], record->itemStateList[index]};
}

int FRBFixedCtrl::GetAccount(const std::string& key) const {
    auto record = GetData(key);
    if (!record) return 0;
    int sum = 0;
    for (size_t i = 0; i < record->itemList.size(); ++i)
        if (i < record->itemStateList.size() && record->itemStateList[i] == FRBFixedData::kCounted)
            sum += record->itemList[i];
    return sum;
}
