#pragma once
// The live backend: every operation goes to the request layer and yields what it yields.
#include "backend/http/i_http_wrapper.h"
#include "utils/singleton.h"

class HttpHandle : public IHttpWrapper, public KluvUtils::Singleton<HttpHandle> {
public:
    engine::Task<std::optional<LoginResponseData>> Login() override;
    /// Not offered: throws at the call.
    engine::Task<std::optional<InfoResponseData>> GetUserInfo() override;
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() override;
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData data) override;
    engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData data) override;
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) override;
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData data) override;
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() override;
    /// Not offered: the interface has no order to ask about. Throws at the call.
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override;
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData data) override;
    engine::Task<std::optional<IpInfoResponseData>> IpInfo() override;
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() override;
    engine::Task<void> Push(PushRecord data) override;
};
