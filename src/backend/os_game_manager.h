#pragma once
// The earning manager: the component on the resident node that holds the earning layer's state
// while the game runs (nothing of it is saved; that is OSDataManager's record). Screens read its
// fields directly. Its start-up roads, reward settlement, reports and icon loaders are written
// beside it in files of their own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "backend/records/ad_network_custom_data.h"
#include "backend/records/ad_report_records.h"
#include "backend/records/country_records.h"
#include "backend/records/login_records.h"
#include "backend/records/product_referral_records.h"
#include "backend/records/public_response_data.h"
#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "backend/sprite_data.h"
#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

class IHttpWrapper;

class OSGameManager : public engine::Component {
public:
    /// The node SDK start-up makes for the manager; kept across scene loads.
    static constexpr const char* kNodeName = "OSGameManager";
    /// Attempts of one re-login series.
    static constexpr int kReLoginAttempts = 10;
    /// Seconds between two looks of an attribution poller, and its number of looks.
    static constexpr double kAttributionPollSeconds = 5.0;
    static constexpr int kAttributionPolls = 5;
    /// What an attribution key that never came is reported as.
    static constexpr const char* kUnknownAttribution = "unKnow";

    /// Called with whether a picture came and, when it did, the new sprite.
    using IconCallback = std::function<void(bool ok, const engine::Sprite* sprite)>;

    /// The live manager; set when it wakes.
    static OSGameManager* I() { return instance_.Get(); }
    /// Raised by the server-side reward flow with whether it was accepted and the answer.
    static engine::Event<bool, const RewardResponseData&>& CoinsChanged();

    // The fields, in the order the screens know them.

    /// Logo sprites the cash-out tabs downloaded, each once.
    std::vector<engine::Sprite> CacheCountryTexture;
    /// The server time of the last handled answer; sent back in the device record.
    int64_t st = 0;
    std::optional<WithdrawalInfoResponseData> m_WithdrawalInfoResponseData;
    std::optional<MaxCustomData> m_maxCustomData;
    /// The request of the server-side reward flow.
    RewardRequestData m_RewardRequestData;
    /// The last accepted reward answer; the congratulations window reads it.
    RewardResponseData m_RewardResponseData;
    std::vector<ProductReferralData> products;
    /// The last referral lists that held products.
    std::optional<ProductReferralListData> productDataList;
    bool IsGainReward = true;
    /// Copied from the stored strategy by the start-up roads and every strategy answer.
    bool earningSwitch = false;
    std::string currencyCode = "CNY";
    std::string countrycode;
    bool isMap = false;
    int32_t curNumber = 0;
    int32_t clickUICount = 0;
    bool isShowRp = false;
    /// Result code "4100": the loading screen stands still.
    bool isPauseGame = false;
    /// Set by both start-up roads, whatever their calls answered; the loading screen waits for it.
    bool isStartGame = false;
    /// The first rewarded-ad request of the process has been counted.
    bool isEffectiveClick = false;
    /// False while a strategy request is in flight.
    bool isOpenLoading = false;
    /// The rewarded-ad counts at which the count is reported.
    std::vector<int32_t> adRewardTenjinList{1, 5, 10, 15, 20, 30};
    int32_t adRewardTenjin = 0;
    std::map<std::string, SpriteData> SpriteDataList;
    /// Flags and payment logos by country code; entries are never removed.
    std::map<std::string, SpriteData> spList;
    /// Referral product icons by product title.
    std::map<std::string, engine::Sprite> proList;
    ChangeCountryListData changeCountryListData;
    SpriteData spriteData;
    /// The next rewarded ad comes from a double-reward button.
    bool isDoubleBtnAd = false;
    /// The strategy's dsaSw is 1; sent with "OnRefreshProp_Box".
    bool isDsaSw = false;
    /// Working copies of the saved ad app keys while a strategy's keys are checked.
    std::optional<std::string> maxkey;
    std::optional<std::string> topOnAppKey;
    /// A re-login series is running.
    bool isResetLoging = false;
    /// Every attribution key and value delivered in this run.
    std::map<std::string, std::string> tenjinProperties;
    /// Rate-us prompt counter.
    int32_t addNum = 0;

    /// Where backend calls go; null means HttpHandleManager::I(). Tests and stand-ins set it.
    IHttpWrapper* httpWrapper = nullptr;
    /// The backend calls go to: `httpWrapper` when set, else HttpHandleManager::I().
    IHttpWrapper& Http();
    /// Where downloaded icons are kept as files; empty means sharedIconFolder.
    std::filesystem::path iconFolder;
    /// The game's folder for downloaded icons, inside its data folder; set once at start. Empty
    /// means a folder under the system's temporary folder.
    static inline std::filesystem::path sharedIconFolder;

    const LoginResponseData& loginResponseData() const { return m_loginResponseData; }
    /// Holds the answer and keeps its server time. Only an accepted answer (code "2000" with a
    /// token) changes the saved balances and the currency and country codes: a refusal carries
    /// blank values that must not replace what the player had.
    void SetLoginResponseData(const LoginResponseData& answer);

    const std::optional<::WithdrawalInfoResponseData>& WithdrawalInfoResponseData() const {
        return m_WithdrawalInfoResponseData;
    }
    void SetWithdrawalInfoResponseData(std::optional<::WithdrawalInfoResponseData> answer) {
        m_WithdrawalInfoResponseData = std::move(answer);
    }
    const std::optional<MaxCustomData>& maxCustomData() const { return m_maxCustomData; }
    void SetMaxCustomData(std::optional<MaxCustomData> data) { m_maxCustomData = std::move(data); }

    /// The icon-cache record of a country, made empty on first use.
    SpriteData& SpriteDataOf(const std::string& countryCode) { return spList[countryCode]; }

    // Start-up, strategy and answer handling.

    /// Shows the loading overlay unless it is up already.
    void OpenLoading();
    /// Whether the answer was accepted; acts on the result codes ("4001" logs in anew, "4100" stops
    /// the game) and, with isShowMsg, shows the answer's message. None is a failed call.
    bool HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg);
    template <class R>
    bool HandlePublicResponse(const std::optional<R>& answer, bool isShowMsg) {
        return HandlePublicResponse(answer ? static_cast<const PublicResponseData*>(&*answer) : nullptr,
                                    isShowMsg);
    }
    /// The stored strategy turns earning on.
    bool EarningSwitch();
    /// The road of a first run: log in, fetch the strategy, then the cash-out info.
    engine::Task<void> Login();
    /// Started, not awaited: the road of a later run, which lets the game start at once.
    void InitAd();
    engine::Task<void> ADStrategy(ADStrategyRequestData request);
    /// ADStrategy, then "OnRefreshProp_Box" whatever came of it.
    engine::Task<void> GetADStrategy(ADStrategyRequestData request);
    /// Saves the new strategy's ad app keys; after a first login in this run, a changed key asks
    /// the player to restart.
    void ResetADInit();
    /// One series of re-logins at a time; the saved token is cleared meanwhile.
    engine::Task<void> ResetLogin();
    /// True once a re-login series ended without a token, until the next series starts.
    bool ReLoginGaveUp() const { return reLoginGaveUp_; }
    engine::Task<void> GetWithdrawalInfo();
    engine::Task<void> GetProductReferral();
    /// The device's advertising id, "DEFAULT" when the lookup gives no info, "none" when it is empty.
    std::string GetAdvertisingId();

    /// The strategy a failed login leaves: earning off and the built-in ad units.
    static ADStrategyResponseData FallbackStrategy();
    /// The strategy a test build uses instead of the backend's, from the build configuration.
    static ADStrategyResponseData TestStrategy();

    // Ad reward settlement and reports.

    /// Settles the reward answer that came with a rewarded ad and ends the open ad request.
    void SetAdReward(const ::RewardResponseData& answer);
    const ::RewardResponseData& RewardResponseData() const { return m_RewardResponseData; }
    /// Holds the answer and takes the balances it reports (a balance that is not a number is
    /// left as it was).
    void SetRewardResponseData(const ::RewardResponseData& answer);
    /// Whether a reward answer can be settled: its reward and the balances it carries are numbers.
    static bool IsReadableReward(const ::RewardResponseData& answer, std::string* why = nullptr);
    engine::Task<void> GetAdReward();
    engine::Task<void> AdReward();
    engine::Task<void> PushServer(std::string type, AD_CLICK record);
    engine::Task<void> PushServer_AD_SHOW(std::string type, AD_SHOW record);
    std::string placement_idRewardAd() const { return ""; }
    std::string placement_idInterAd() const { return ""; }
    std::string placement_idBannerAd() const { return ""; }
    float CalculateTotalLength(const std::vector<glm::vec3>& path) const;
    /// Every fifth call opens the rate-us window, until the player has rated.
    void GetPopScore();
    void ShowInterAd();
    bool IsClickUI();
    static std::string getGUID();

    // Attribution and device-risk reports.

    /// The first ad result of the installation sends the device-risk report.
    void StartReported();
    void EventTa();
    void SubscribeImpressions(const std::map<std::string, std::string>& properties);
    void GetAttributionInfo();
    engine::Task<void> Ad_network();
    engine::Task<void> Campaign_Id();
    engine::Task<void> Campaign_NameAsync();
    engine::Task<void> Creative_NameAsync();
    engine::Task<void> Site_IdAsync();
    bool IsVPNAndEmulator() const;
    void AdRewardTenjin();
    void LogData(const std::string& strType, const std::string& url, const std::string& data);

    // Remote icons: each loads afresh and calls back; the caches keep the latest.

    /// A payment provider's logo, kept once per address in the country's logo list.
    engine::Task<void> StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                               IconCallback action = {});
    /// A country's flag; a later load replaces it and keeps the country's logos.
    engine::Task<void> StartLoadCountryIcon(std::string iconURL, std::string countryCode,
                                            IconCallback action = {});
    /// A referral product's icon under its key.
    engine::Task<void> StartLoadProductIcon(std::string iconURL, std::string productCode,
                                            IconCallback action = {});

    static void Describe(engine::TypeInfo<OSGameManager>&) {}

private:
    void Wake() override;
    void Start() override;

    /// What InitAd leaves to run on after the game may start.
    engine::Task<void> InitAdRest();
    std::filesystem::path IconFolder() const;
    /// Hands the stored strategy's ad configuration to the native ad layer when it has one.
    void HandAdConfToNative();
    void HandAdConfToNative(const AdConf& conf);
    /// One app key of a new strategy against the saved one.
    void CheckAppKey(const char* label, const std::string& saved, const std::string& fresh);
    engine::Task<void> PollAttribution(std::string key);

    engine::Task<void> LoadCountryIconPay(std::string url, std::string countryCode, IconCallback action);
    engine::Task<void> LoadLoadCountryIcon(std::string url, std::string countryCode, IconCallback action);
    engine::Task<void> LoadLoadProductIcon(std::string url, std::string productCode, IconCallback action);
    /// Downloads (or reads back) a picture and makes a sprite covering it; none on failure, after
    /// calling back with false.
    engine::Task<std::optional<engine::Sprite>> DownloadSprite(std::string url, std::string name,
                                                               IconCallback action);

    LoginResponseData m_loginResponseData;
    bool reLoginGaveUp_ = false;

    static inline engine::Ref<OSGameManager> instance_;
};
