#include "backend/http/base_http_handle.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/waits.h"
#include "engine/scene/engine.h"

namespace {

constexpr const char* kAccepted = "2000";

/// The answer one frame later, as a server would at the earliest.
template <class Answer>
engine::Task<std::optional<Answer>> AnswerNextFrame(Answer answer) {
    co_await engine::NextFrame();
    co_return std::optional<Answer>(std::move(answer));
}

template <class Answer>
Answer Accepted() {
    Answer answer;
    answer.code = kAccepted;
    return answer;
}

struct Option {
    int32_t id;
    float amount;
    int32_t coin;
    int32_t allTimes;
};

PaymentProviders Provider(int32_t id, std::string name, const std::string& currency,
                          const std::vector<Option>& options) {
    PaymentProviders provider;
    provider.id = id;
    provider.name = std::move(name);
    provider.logoUrl = "$$$";
    for (const Option& option : options) {
        PaymentProviderItem item;
        item.id = option.id;
        item.amount = option.amount;
        item.coin = option.coin;
        item.allTimes = option.allTimes;
        item.currencyCode = currency;
        item.remainTimes = 1;
        item.commissionAmount = 0.1f;
        item.commissionCoin = 1;
        item.commissionSwitch = 1;
        item.type = 1;
        provider.items.push_back(item);
    }
    return provider;
}

/// The two cheap options every provider opens with, then `count` times the middle one.
std::vector<Option> Options(int count) {
    std::vector<Option> options{{10, 0.01f, 50, 1}, {11, 0.1f, 19503, 5}};
    options.insert(options.end(), count, Option{12, 0.3f, 58511, 5});
    return options;
}

std::vector<Option> OptionsEndingWith(float amount) {
    std::vector<Option> options = Options(3);
    options.push_back({12, amount, 58511, 5});
    return options;
}

WithdrawalRecordData PastCashOut(int32_t orderId, float amount, int32_t coin, int32_t status,
                                 std::string time, std::string currency, std::string country) {
    WithdrawalRecordData record;
    record.orderId = orderId;
    record.amount = amount;
    record.coin = coin;
    record.status = status;
    record.createTime = std::move(time);
    record.currencyCode = std::move(currency);
    record.countryCode = std::move(country);
    record.commissionSwitch = 0;
    record.commissionAmount = 1.1f;
    record.commissionCoin = 1;
    return record;
}

}  // namespace

engine::Task<std::optional<LoginResponseData>> BaseHttpHandle::Login() {
    auto answer = Accepted<LoginResponseData>();
    answer.data.accessToken = loginToken;
    answer.data.udCoin = 1000;
    answer.data.udAmount = 0.205088f;
    answer.data.countryCode = "ID";
    answer.data.userNo = "1111";
    answer.data.currencyCode = "IDR";
    return AnswerNextFrame(std::move(answer));
}

engine::Task<std::optional<InfoResponseData>> BaseHttpHandle::GetUserInfo() {
    throw std::logic_error("GetUserInfo is not implemented offline");
}

engine::Task<std::optional<ChangeCountryResponseListData>> BaseHttpHandle::GetChangeCountryList() {
    auto answer = Accepted<ChangeCountryResponseListData>();
    answer.notice.msg = "成功获取切换国家list";
    for (auto [code, name] : {std::pair{"BR", "Brasil"}, {"ID", "Indonesia"}, {"RU", "Poccnr"}}) {
        ChangeCountryData country;
        country.countryCode = code;
        country.countryName = name;
        answer.data.detail.push_back(std::move(country));
    }
    return AnswerNextFrame(std::move(answer));
}

engine::Task<std::optional<ChangeCountryResponseData>> BaseHttpHandle::ChangeCountry(
    ChangeCountryRequestData) {
    auto answer = Accepted<ChangeCountryResponseData>();
    answer.notice.msg = "成功";
    return AnswerNextFrame(std::move(answer));
}

engine::Task<std::optional<RewardResponseData>> BaseHttpHandle::Reward(RewardRequestData) {
    auto answer = Accepted<RewardResponseData>();
    answer.data.udAmount = "1.23";
    answer.data.rewardAmount = "100.23";
    answer.data.udCoin = "1000";
    answer.data.rewardCoin = "100";
    answer.data.currencyCode = "IDR";
    return AnswerNextFrame(std::move(answer));
}

engine::Task<std::optional<WithdrawalResponseData>> BaseHttpHandle::Withdrawal(WithdrawalRequestData) {
    return AnswerNextFrame(Accepted<WithdrawalResponseData>());
}

engine::Task<std::optional<WithdrawalRecordResponseData>> BaseHttpHandle::WithdrawalRecord(
    WithdrawalRecordRequestData) {
    auto answer = Accepted<WithdrawalRecordResponseData>();
    // Two blanks between date and time, as the server writes them.
    answer.data.record = {PastCashOut(1, 0.5f, 1000, 1, "2023-11-03  11:00", "IDR", "ID"),
                          PastCashOut(2, 0.8f, 2000, 1, "2023-11-03  11:10", "IDR", "ID"),
                          PastCashOut(3, 3.f, 10000, 3, "2023-11-03  11:12", "BRL", "BR")};
    return AnswerNextFrame(std::move(answer));
}

WithdrawalInfoResponseData BaseHttpHandle::WithdrawalInfoFor(float draw) {
    auto answer = Accepted<WithdrawalInfoResponseData>();
    WithdrawalInfoData& data = answer.data;
    data.udPendingAmount = 0;
    if (draw > 0.5f) {
        data.udAmount = data.udAvailableAmount = 1.23456f;
        data.udCoin = 2000;
        data.countryCode = "ID";
        data.currencyCode = "IDR";
        data.paymentProviders = {Provider(1, "ID", "IDR", Options(5)),
                                 Provider(2, "CNY", "IDR", OptionsEndingWith(1.f))};
    } else {
        data.udAmount = data.udAvailableAmount = 0.205088f;
        data.udCoin = 4000;
        data.countryCode = "BR";
        data.currencyCode = "BRL";
        data.paymentProviders = {Provider(1, "PagBank", "BRL", OptionsEndingWith(5.f))};
    }
    return answer;
}

engine::Task<std::optional<WithdrawalInfoResponseData>> BaseHttpHandle::WithdrawalInfo() {
    co_await engine::NextFrame();
    // The engine's own generator, not the seeded one the game's randomness shares.
    co_return WithdrawalInfoFor(engine::Engine::Current().Random().Value());
}

engine::Task<std::optional<WithdrawalOrderQueryResponseData>> BaseHttpHandle::WithdrawalOrderQuery() {
    throw std::logic_error("WithdrawalOrderQuery is not implemented offline");
}

engine::Task<std::optional<ADStrategyResponseData>> BaseHttpHandle::Strategy(ADStrategyRequestData) {
    auto answer = Accepted<ADStrategyResponseData>();
    answer.data.earningSwitch = 1;
    answer.data.interactiveAdUrl = "";
    MAXID& units = answer.data.adConf.MAX_ID;
    units.BANNER = {bannerUnit, ""};
    units.REWARDED_VIDEO = {rewardedUnits[0], rewardedUnits[1]};
    units.INTERSTITIAL = {interstitialUnits[0], interstitialUnits[1]};
    return AnswerNextFrame(std::move(answer));
}

engine::Task<std::optional<IpInfoResponseData>> BaseHttpHandle::IpInfo() {
    throw std::logic_error("IpInfo is not implemented offline");
}

engine::Task<std::optional<ProductReferralResponseData>> BaseHttpHandle::ProductReferral() {
    return AnswerNextFrame(Accepted<ProductReferralResponseData>());
}

engine::Task<void> BaseHttpHandle::Push(PushRecord) { co_await engine::NextFrame(); }
