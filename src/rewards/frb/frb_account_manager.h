#pragma once
// The simulated "$" balance: a local balance that grows stage by stage by the amounts of the trend
// store, saved under "FRBAccount". Until a record is loaded the balance reads 0 and payments do
// nothing. Once the balance has passed every stage, payments go on as small steps of the last one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/frb/frb_account_config.h"
#include "rewards/frb/frb_account_data_save.h"
#include "rewards/frb/frb_trend_ctrl.h"
#include "rewards/frb/frb_trend_value.h"
#include "utils/singleton.h"

class FRBAccountManager : public KluvUtils::Singleton<FRBAccountManager> {
public:
    /// Joined to the record's type name in the saved-record store.
    static constexpr const char* SAVE_KEY = "FRBAccount";
    /// Balances at or above a cap drawn from [kCapLow, kCapHigh) get no more.
    static constexpr int kCapLow = 8500;
    static constexpr int kCapHigh = 9000;
    /// The stand-in amount, [kFallbackLow, kFallbackHigh), when no stage has one to give.
    static constexpr int kFallbackLow = 5;
    static constexpr int kFallbackHigh = 10;

    std::optional<FRBAccountDataSave> accountDataSave;
    FRBAccountConfig accountConfig;
    /// The progress records of the stages, in stage order.
    std::vector<std::shared_ptr<FRBTrendData>> itemDataList;
    std::shared_ptr<FRBTrendCtrl> trendCtrl;
    /// The stage the balance is in; the stage count once it has passed them all.
    int curStage = 0;
    bool isDirty = false;
    /// The amount the last GetValue handed out, waiting to be paid.
    int curNumber = 0;
    E_FRBTrendValue curType = E_FRBTrendValue::Normal;
    /// Kept for a reward flow that would store an amount ahead; nothing reads them.
    int storageFRBNum = 0;
    E_FRBTrendValue storageFRBType = E_FRBTrendValue::Normal;

    /// Loads the saved record (an empty text) or reads it from `strAccountData`. A save or a text
    /// that cannot be read leaves a new record.
    void InitBegin(std::string_view strAccountData);
    /// Joins the stages to the trend store's records, making the missing ones from the stages.
    void InitEnd();
    int balance() const { return accountDataSave ? accountDataSave->balance : 0; }

    void CalculateIndex();
    /// The next amount for a step of `size`, kept as the pending one. Changes nothing else.
    int GetValue(E_FRBTrendValue size);
    /// Pays the pending amount.
    void AddCurrentValue();
    void AddValue(int value, E_FRBTrendValue size);
    /// Reservations move the stage's curve but not the balance.
    void AddPredetermineValue(int value, E_FRBTrendValue size);
    void AddCurPredetermineValue();
    void SubPredetermineValue(int value);
    /// Writes the record when a payment changed it since the last write.
    void CheckSave(const std::function<void()>& callback = {});
    /// Back to a balance of 0.
    void Clear();

private:
    /// The stage key that a step of `size` is recorded on, with the size to record; none while
    /// no stage is joined.
    std::optional<std::pair<std::string, E_FRBTrendValue>> StageInUse(E_FRBTrendValue size) const;
    void Pay(int value, E_FRBTrendValue size);
};
