#pragma once
// The owner of the earning layer's saved state. Every property write marks the record dirty, even
// with the value it already holds; the save tick writes it once however many changes came. Beside
// the record it holds the device record the native layer delivers, in memory only.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/os_data_save.h"
#include "backend/records/device_info.h"
#include "backend/records/login_records.h"
#include "utils/singleton.h"

class OSDataManager : public KluvUtils::Singleton<OSDataManager> {
public:
    /// Joined to the record's type name: the record is stored as "OSOSDataSave".
    static constexpr const char* SAVE_KEY = "OS";

    /// Missing until Init.
    std::optional<OSDataSave> mData;
    bool mIsDirty = false;
    /// The last device record the native layer delivered; never saved.
    std::optional<DeviceInfo> deviceInfo;

    /// Start-up: a new record when there is none, then the saved one over it. Loading alone never
    /// marks the record dirty.
    void Init();
    /// Replaces the record with the saved one and gives true. Nothing saved, or a saved text that is
    /// not a valid record, leaves the record as it is and gives false; the save store logs the
    /// reason and keeps the bad text aside, so the next save loses nothing the player had.
    bool Load();
    /// False (and the last good save kept) when the record cannot be written.
    bool Save();
    /// The save tick: writes the record when it changed.
    void CheckSave();
    void SetDirty() { mIsDirty = true; }

    /// The record; Init must have run.
    OSDataSave& Data();

    /// The client id, made on the first read and kept in the record (that alone does not mark it
    /// dirty).
    const std::string& cid();
    /// A new client id: "homeId_" + local ticks + "_" + host name + "_" + four random letters or
    /// digits. Touches nothing; the argument is not used.
    static std::string GetCid(const std::string& userName = {});

    /// A login answer the backend accepted: code "2000" with a non-empty token. Anything else
    /// (a refusal, a broken answer) must leave the saved token and balances as they were.
    static bool IsAcceptedLogin(const LoginResponseData& answer);
    /// Stores the answer's token when it is accepted; false leaves the saved token.
    bool TakeLoginToken(const LoginResponseData& answer);
    /// Stores the answer's balances when it is accepted; false leaves the saved balances.
    bool TakeLoginBalances(const LoginResponseData& answer);

    const std::optional<std::string>& access_token() { return Data().access_token; }
    void SetAccess_token(std::optional<std::string> token);
    /// A token is there (the empty text counts): requests that need one may go on.
    bool HasAccessToken() { return Data().access_token.has_value(); }

    int32_t st() { return Data().st; }
    void SetSt(int32_t value) { Set(Data().st, value); }
    float udAmount() { return Data().udAmount; }
    void SetUdAmount(float value) { Set(Data().udAmount, value); }
    int32_t udCoin() { return Data().udCoin; }
    void SetUdCoin(int32_t value) { Set(Data().udCoin, value); }
    int32_t PassLvNotShowADNum() { return Data().passLvNotShowADNum; }
    void SetPassLvNotShowADNum(int32_t value) { Set(Data().passLvNotShowADNum, value); }
    int32_t FailNum_Ad() { return Data().failNum_Ad; }
    void SetFailNum_Ad(int32_t value) { Set(Data().failNum_Ad, value); }
    int32_t ResetNum_Ad() { return Data().resetNum_Ad; }
    void SetResetNum_Ad(int32_t value) { Set(Data().resetNum_Ad, value); }
    bool IsRate() { return Data().isRate; }
    void SetIsRate(bool value) { Set(Data().isRate, value); }
    bool IsLogin() { return Data().isLogin; }
    void SetIsLogin(bool value) { Set(Data().isLogin, value); }
    bool IsFistLookAd() { return Data().isFistLookAd; }
    void SetIsFistLookAd(bool value) { Set(Data().isFistLookAd, value); }
    int32_t TenjinConnectCount() { return Data().tenjinConnectCount; }
    void SetTenjinConnectCount(int32_t value) { Set(Data().tenjinConnectCount, value); }
    const std::string& MaxAppKey() { return Data().maxAppKey; }
    void SetMaxAppKey(std::string value) { Set(Data().maxAppKey, std::move(value)); }
    const std::string& TopOnAppKey() { return Data().topOnAppKey; }
    void SetTopOnAppKey(std::string value) { Set(Data().topOnAppKey, std::move(value)); }
    bool LoginRecordStrategy() { return Data().loginRecordStrategy; }
    void SetLoginRecordStrategy(bool value) { Set(Data().loginRecordStrategy, value); }
    int32_t WithdrawalCount() { return Data().withdrawalCount; }
    void SetWithdrawalCount(int32_t value) { Set(Data().withdrawalCount, value); }
    const std::string& SmDid() { return Data().smdid; }
    void SetSmDid(std::string value) { Set(Data().smdid, std::move(value)); }
    const std::optional<::ADStrategyResponseData>& ADStrategyResponseData() {
        return Data().aDStrategyResponseData;
    }
    void SetADStrategyResponseData(std::optional<::ADStrategyResponseData> value);
    bool IsTutorial_WithDraw() { return Data().isTutorial_WithDraw; }
    void SetIsTutorial_WithDraw(bool value) { Set(Data().isTutorial_WithDraw, value); }

private:
    template <class V, class W>
    void Set(V& field, W&& value) {
        field = std::forward<W>(value);
        mIsDirty = true;
    }
};
