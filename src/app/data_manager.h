#pragma once
// The owner of the player's progress record: every change marks it dirty and the save tick writes
// it under "GAME".
#include <functional>
#include <string>
#include <vector>

#include "app/data_save.h"
#include "app/e_prop_type.h"
#include "app/item_slot.h"
#include "utils/singleton.h"

class DataManager : public KluvUtils::Singleton<DataManager> {
public:
    static constexpr const char* SAVE_KEY = "GAME";

    DataSave mData;
    bool mIsDirty = false;

    /// Start-up: load, the starter props on the first game, the day's counters restarted on a new
    /// game day, the running level taken from the record.
    void InitBegin();
    void Init();
    void Load();
    void Save();
    void CheckSave();
    void SetDirty() { mIsDirty = true; }

    DataSave& Data() { return mData; }
    bool isFirstGame() const { return mData.isFirstGame; }
    void SetIsFirstGame(bool first);
    void SetFirstGame() { SetIsFirstGame(false); }
    void CheckSignIn() {}
    void DayResetData() { SetDirty(); }

    int Lv() const { return mData.lv; }
    void SetLv(int lv);
    int preLv() const { return mData.preLv; }
    void SetPreLv(int lv);
    int coinsNum() const { return mData.coinsNum; }
    /// Stores the balance and posts "RefreshRedPoint".
    void SetCoinsNum(int coins);

    /// "coin" adds to the balance, "item" to the counter "prop_<id>"; other kinds change nothing.
    void CollectItem(const ItemSlot& slot);
    void CollectItem(const std::vector<ItemSlot>& slots);
    /// Pays the price when there is enough; false (and nothing changes) when short, for a negative
    /// price, or for a kind that cannot be paid.
    bool CostItem(const ItemSlot& slot);
    void CostItem(const std::vector<ItemSlot>& slots);
    int GetItemCount(const std::string& itemType, int id) const;

    /// Keeps the best stars of a level index.
    void LvStarLevelDirty(int levelIndex, int stars);
    int GetStarByLv(int levelIndex) const;

    void PropDirty(E_PropType type, int offset, bool refresh);
    int GetPropNumByType(E_PropType type);
    bool IsCanUseProp(E_PropType type);
    bool GetPropUnlockState(E_PropType type) const;
    void UnlockPropState(E_PropType type);

    /// Where the infinite-prop switch is read; the prop controller installs itself here. Without
    /// one, props are never infinite.
    static void SetInfinitePropSource(std::function<bool()> source);
    static bool InfiniteProp();

    static std::string PropKey(E_PropType type) { return "prop_" + PropTypeName(type); }
};
