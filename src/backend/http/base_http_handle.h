#pragma once
// The offline backend: every call answered on the device with fixed, plausible records and the
// code "2000", one frame after the call and never within it. A logged-in user in Indonesia, earning
// on, a reward, three countries, three past cash-outs and the cash-out options of Indonesia or
// Brazil. Nothing is remembered between calls: a cash-out or a country change alters no later
// answer.
#include <string>

#include "backend/http/i_http_wrapper.h"
#include "utils/singleton.h"

class BaseHttpHandle : public IHttpWrapper, public KluvUtils::Singleton<BaseHttpHandle> {
public:
    /// The stand-in token: nine decimal digits.
    std::string loginToken = "100200300";
    /// The ad units the strategy answer names, 16 hex digits each.
    std::string bannerUnit = "3f9a1c07d2e84b65";
    std::string rewardedUnits[2] = {"a41c9e2b7f065d38", "5be07d13c98a2f46"};
    std::string interstitialUnits[2] = {"e2d65a0f91b37c48", "08c7f3b5a2d9e164"};

    engine::Task<std::optional<LoginResponseData>> Login() override;
    /// Throws at the call.
    engine::Task<std::optional<InfoResponseData>> GetUserInfo() override;
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() override;
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData data) override;
    engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData data) override;
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) override;
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData data) override;
    /// Indonesia or Brazil, each half the time.
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() override;
    /// Throws at the call.
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override;
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData data) override;
    /// Throws at the call.
    engine::Task<std::optional<IpInfoResponseData>> IpInfo() override;
    /// No products to offer. The start-up roads ask for them, so this must answer.
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() override;
    /// Takes the report and ends; every ad shown or clicked sends one.
    engine::Task<void> Push(PushRecord data) override;

    /// The cash-out options for a draw from 0 to 1: Indonesia above one half, else Brazil.
    static WithdrawalInfoResponseData WithdrawalInfoFor(float draw);
};
