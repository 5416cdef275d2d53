#pragma once
// The player's saved progress: coins, props, stars, the level reached, house choices and the
// counters of the day.
#include <cstdint>
#include <string>

#include "engine/scene/type_info.h"
#include "utils/serializable_dictionary.h"

/// Counters by text key; a missing key counts as 0.
class SaveList : public KluvUtils::SerializableDictionary<std::string, int> {
public:
    int GetValue(const std::string& key) const {
        const int* value = Find(key);
        return value ? *value : 0;
    }
    bool HasCount(const std::string& key, int total) const { return GetValue(key) >= total; }
    void SetValue(const std::string& key, int value) { (*this)[key] = value; }
    /// Adds to the entry (made when missing); the sum stops at the ends of the int range.
    void AddValue(const std::string& key, int value);
};

namespace engine {
template <>
struct FieldCodec<SaveList> : FieldCodec<KluvUtils::SerializableDictionary<std::string, int>> {};
}  // namespace engine

struct DataSave {
    static constexpr const char* kTypeName = "DataSave";

    SaveList propData;
    SaveList propUnlockState;
    SaveList levelStarRecord;
    SaveList houseSlotsUnlock;
    SaveList houseSlotSelects;
    bool isFirstHouseAllUnlock = false;
    /// The next level to play, counted from 0 without end; the level within the 200-level cycle is
    /// this modulo 200.
    int lv = 0;
    int preLv = 0;
    bool isFirstGame = true;
    int coinsNum = 0;
    int64_t freeGiftTimeStamp = 0;
    int dailyPlayCount = 0;
    int dailyGiftTaskStep = 0;

    static void Describe(engine::TypeInfo<DataSave>& type) {
        type.Field("propData", &DataSave::propData)
            .Field("propUnlockState", &DataSave::propUnlockState)
            .Field("levelStarRecord", &DataSave::levelStarRecord)
            .Field("houseSlotsUnlock", &DataSave::houseSlotsUnlock)
            .Field("houseSlotSelects", &DataSave::houseSlotSelects)
            .Field("isFirstHouseAllUnlock", &DataSave::isFirstHouseAllUnlock)
            .Field("lv", &DataSave::lv)
            .Field("preLv", &DataSave::preLv)
            .Field("isFirstGame", &DataSave::isFirstGame)
            .Field("coinsNum", &DataSave::coinsNum)
            .Field("freeGiftTimeStamp", &DataSave::freeGiftTimeStamp)
            .Field("dailyPlayCount", &DataSave::dailyPlayCount)
            .Field("dailyGiftTaskStep", &DataSave::dailyGiftTaskStep);
    }
};
