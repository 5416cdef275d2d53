#pragma once
// Fixed amount lists by key and the states beside them. An unknown key or a place outside a
// record's lists gives a neutral answer and changes nothing.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rewards/frb/frb_fixed_data.h"

class FRBFixedCtrl {
public:
    /// In the order they came.
    std::vector<std::shared_ptr<FRBFixedData>> itemList;
    std::map<std::string, std::shared_ptr<FRBFixedData>> itemDic;
    bool isDirty = false;

    /// Takes `list` as the records in order; a key seen before keeps its first record.
    void Init(std::vector<std::shared_ptr<FRBFixedData>> list);
    /// Adds a record of a new key at the end; a known key is ignored.
    void AddData(std::shared_ptr<FRBFixedData> record);
    std::shared_ptr<FRBFixedData> GetData(const std::string& key) const;
    /// 0 when there is no such state.
    int GetState(const std::string& key, int index) const;
    /// Marks the store dirty; a place without a state is left alone.
    void SetState(const std::string& key, int index, int state);
    /// -1 when there is no such amount.
    int GetValue(const std::string& key, int index) const;
    /// Amount and state; (-1, -1) unless both are there.
    std::pair<int, int> GetInfo(const std::string& key, int index) const;
    /// The sum of the counted amounts; an amount without a state is not counted.
    int GetAccount(const std::string& key) const;
};
