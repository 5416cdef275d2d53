#pragma once
// The stages of the simulated balance by key, and the operations that move them forward. Every
// change marks the store dirty for its owner to save; a key it does not hold is warned about and
// changes nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rewards/frb/frb_trend_data.h"
#include "rewards/frb/frb_trend_strategy.h"
#include "rewards/frb/frb_trend_value.h"

class FRBTrendCtrl {
public:
    /// In the order they came; records are shared with whoever added them.
    std::vector<std::shared_ptr<FRBTrendData>> itemList;
    std::map<std::string, std::shared_ptr<FRBTrendData>> itemDic;
    FRBTrendStrategy strategy;
    bool isDirty = false;

    /// Takes `list` as the records in order; a key seen before keeps its first record.
    void Init(std::vector<std::shared_ptr<FRBTrendData>> list);
    /// Adds a record of a new key at the end; a known key is refused.
    void AddData(std::shared_ptr<FRBTrendData> record);
    /// The record of `key`, or null.
    std::shared_ptr<FRBTrendData> GetData(const std::string& key);
    /// The next amount for a step of `size`; 0 for an unknown key. Changes nothing.
    int GetValue(const std::string& key, E_FRBTrendValue size);
    /// Records `value` as paid after a step of `size`.
    void AddValue(const std::string& key, int value, E_FRBTrendValue size);
    /// Sets `value` aside after a step of `size`.
    void AddPredetermineValue(const std::string& key, int value, E_FRBTrendValue size);
    /// Gives back `value` that was set aside and moves the stage to where its value now lies.
    void SubPredetermineValue(const std::string& key, int value);

private:
    FRBTrendData* Find(const std::string& key);
};
