#pragma once
// Every backend call of the game, one awaitable operation each. An operation yields its answer
// record, or nothing when the transport failed; a decoded answer with a code other than "2000" is
// yielded as it came, for the caller to act on.
#include <optional>
#include <variant>

#include "backend/records/ad_report_records.h"
#include "backend/records/country_records.h"
#include "backend/records/ip_info.h"
#include "backend/records/login_records.h"
#include "backend/records/product_referral_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/strategy_records.h"
#include "backend/records/withdrawal_info_records.h"
#include "backend/records/withdrawal_order_records.h"
#include "backend/records/withdrawal_record_records.h"
#include "engine/async/task.h"

/// A report to the push server: one of the two kinds, each written with its own data record.
using PushRecord = std::variant<AD_CLICKRequestData, AD_SHOWRequestData>;

class IHttpWrapper {
public:
    virtual ~IHttpWrapper() = default;

    virtual engine::Task<std::optional<LoginResponseData>> Login() = 0;
    virtual engine::Task<std::optional<InfoResponseData>> GetUserInfo() = 0;
    virtual engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() = 0;
    virtual engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData data) = 0;
    virtual engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData data) = 0;
    virtual engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) = 0;
    virtual engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData data) = 0;
    virtual engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() = 0;
    virtual engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() = 0;
    virtual engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData data) = 0;
    virtual engine::Task<std::optional<IpInfoResponseData>> IpInfo() = 0;
    virtual engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() = 0;
    virtual engine::Task<void> Push(PushRecord data) = 0;
};
