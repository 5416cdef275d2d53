#include "rewards/frb/frb_account_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/save_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"
#include "rewards/frb/remote_data_manager.h"

namespace {

const char* SizeName(E_FRBTrendValue size) {
    switch (size) {
        case E_FRBTrendValue::Big:
            return "Big";
        case E_FRBTrendValue::Normal:
            return "Normal";
        case E_FRBTrendValue::Small:
            return "Small";
        case E_FRBTrendValue::Custom:
            return "Custom";
    }
    return "Normal";
}

int RandomRange(int low, int high) {
    if (!engine::Engine::Exists()) return low;
    return engine::Engine::Current().Random().Range(low, high);
}

}  // namespace

void FRBAccountManager::InitBegin(std::string_view strAccountData) {
    accountDataSave.emplace();
    if (strAccountData.empty())
        SaveManager::Instance().Load(SAVE_KEY, *accountDataSave);
    else
        SaveManager::Instance().LoadFromJson(SAVE_KEY, *accountDataSave, strAccountData);
}

void FRBAccountManager::InitEnd() {
    trendCtrl = FRBDataDesign::I().trendCtrl;
    accountConfig = FRBDataConfig::I().accountConfig;
    itemDataList.clear();
    for (const AccountItemConfig& stage : accountConfig.itemList) {
        std::shared_ptr<FRBTrendData> record = trendCtrl->GetData(stage.key);
        if (!record) {
            // No design data for the stage: its curve comes from the configuration, its progress
            // starts from nothing.
            record = std::make_shared<FRBTrendData>();
            RemoteDataManager::CopyField(stage, *record);
            trendCtrl->AddData(record);
        }
        itemDataList.push_back(std::move(record));
    }
    CalculateIndex();
}

void FRBAccountManager::CalculateIndex() {
    const int held = balance();
    for (size_t i = 0; i < itemDataList.size(); ++i) {
        if (itemDataList[i]->maxValue > held) {
            curStage = static_cast<int>(i);
            return;
        }
    }
    curStage = static_cast<int>(itemDataList.size());
    engine::Log::Info("FRBAccountManager  curState = {}", curStage);
}

std::optional<std::pair<std::string, E_FRBTrendValue>> FRBAccountManager::StageInUse(
    E_FRBTrendValue size) const {
    if (!trendCtrl || itemDataList.empty()) return std::nullopt;
    if (curStage >= 0 && static_cast<size_t>(curStage) < itemDataList.size())
        return std::pair{itemDataList[curStage]->key, size};
    return std::pair{itemDataList.back()->key, E_FRBTrendValue::Small};
}

int FRBAccountManager::GetValue(E_FRBTrendValue size) {
    const int cap = RandomRange(kCapLow, kCapHigh);
    if (balance() >= cap) {
        curNumber = 0;
        return 0;
    }
    if (trendCtrl && curStage >= 0 && static_cast<size_t>(curStage) < itemDataList.size()) {
        curNumber = trendCtrl->GetValue(itemDataList[curStage]->key, size);
        engine::Log::Info("FRBAccountManager  GetValue = {}", curNumber);
        if (curNumber != 0) return curNumber;
    }
    curNumber = RandomRange(kFallbackLow, kFallbackHigh);
    return curNumber;
}

void FRBAccountManager::Pay(int value, E_FRBTrendValue size) {
    if (!accountDataSave) return;
    // A balance that would overflow stays at the largest one.
    accountDataSave->balance = static_cast<int>(std::clamp<int64_t>(int64_t{accountDataSave->balance} + value,
                                                                    std::numeric_limits<int>::min(),
                                                                    std::numeric_limits<int>::max()));
    // Recorded on the stage the balance was in before this payment.
    if (auto stage = StageInUse(size)) trendCtrl->AddValue(stage->first, value, stage->second);
    CalculateIndex();
    engine::Log::Info("FRBAccountManager  AddValue = {} addType = {}", value, SizeName(size));
    isDirty = true;
}

void FRBAccountManager::AddCurrentValue() { Pay(curNumber, curType); }

void FRBAccountManager::AddValue(int value, E_FRBTrendValue size) { Pay(value, size); }

void FRBAccountManager::AddPredetermineValue(int value, E_FRBTrendValue size) {
    if (auto stage = StageInUse(size)) trendCtrl->AddPredetermineValue(stage->first, value, stage->second);
    engine::Log::Info("FRBAccountManager  AddPredetermineValue = {} addType = {}", value, SizeName(size));
}

void FRBAccountManager::AddCurPredetermineValue() {
    if (auto stage = StageInUse(curType))
        trendCtrl->AddPredetermineValue(stage->first, curNumber, stage->second);
    engine::Log::Info("FRBAccountManager  AddCurPredetermineValue = {} addType = {}", curNumber,
                      SizeName(curType));
}

void FRBAccountManager::SubPredetermineValue(int value) {
    if (auto stage = StageInUse(E_FRBTrendValue::Normal))
        trendCtrl->SubPredetermineValue(stage->first, value);
    engine::Log::Info("FRBAccountManager  SubPredetermineValue = {}", value);
}

void FRBAccountManager::CheckSave(const std::function<void()>&) {
    if (!isDirty) return;
    isDirty = false;
    if (accountDataSave) SaveManager::Instance().Save(SAVE_KEY, *accountDataSave);
}

void FRBAccountManager::Clear() {
    if (!accountDataSave) return;
    accountDataSave->balance = 0;
    // The stage follows the balance back to the start, so later payments land on the right one.
    CalculateIndex();
    isDirty = true;
}
