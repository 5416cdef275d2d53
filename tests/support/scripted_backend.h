/*
 * Each override that takes a request stores it, then returns the task made by the ScriptedCall for
 * that endpoint. A test scripts answers on the public members, runs the screen, and reads the call
 * counts and request lists back from the same object. The storing happens in the override itself,
 * before Answer is entered, so a list keeps the order of the calls even while their answers are
 * held. Push differs: it is a coroutine without a script. The tasks refer back into this object,
 * so it has to outlive them.
 */
#pragma once
// A backend for screen tests: every call answers a frame later with the next answer scripted for
// it (none, as a failed transport, when its script is empty), can be held back until a test lets
// it go, and is recorded with its request.
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "backend/http/i_http_wrapper.h"
#include "engine/async/waits.h"

namespace test_support {

// Answers leave in the order they were added, one per call. AddNone takes up a place in that
// order: Add(a), AddNone(), Add(b) yields a, nothing, b, and then nothing for each further call.
template <class R>
struct ScriptedCall {
    std::deque<std::optional<R>> answers;
    /// While set, calls wait.
    bool held = false;
    // Goes up before either wait, so a call that is still held back is already counted.
    int calls = 0;

    void Add(R answer) { answers.emplace_back(std::move(answer)); }
    /// A call that gets no answer.
    void AddNone() { answers.emplace_back(std::nullopt); }

    // The script is looked at only after both waits, so a test can hold a call, let the screen
    // reach its waiting state, add the answer and then release it. When several calls wait
    // together, whichever resumes first takes the front answer.
    engine::Task<std::optional<R>> Answer() {
        ++calls;
        co_await engine::NextFrame();
        co_await engine::Until([this] { return !held; });
        if (answers.empty()) co_return std::nullopt;
        // The value has to be moved out before pop_front, which destroys the element. An AddNone
        // entry travels the same path as an empty optional.
        std::optional<R> answer = std::move(answers.front());
        answers.pop_front();
        co_return answer;
    }
};

class ScriptedBackend final : public IHttpWrapper {
public:
    ScriptedCall<LoginResponseData> login;
    ScriptedCall<InfoResponseData> userInfo;
    ScriptedCall<ChangeCountryResponseListData> countryList;
    ScriptedCall<ChangeCountryResponseData> changeCountry;
    ScriptedCall<RewardResponseData> reward;
    ScriptedCall<WithdrawalResponseData> withdrawal;
    ScriptedCall<WithdrawalRecordResponseData> records;
    ScriptedCall<WithdrawalInfoResponseData> withdrawalInfo;
    ScriptedCall<WithdrawalOrderQueryResponseData> orderQuery;
    ScriptedCall<ADStrategyResponseData> strategy;
    ScriptedCall<IpInfoResponseData> ipInfo;
    ScriptedCall<ProductReferralResponseData> referral;

    // What the calls were asked, in order.
    std::vector<ChangeCountryRequestData> countryChanges;
    std::vector<RewardRequestData> rewardRequests;
    std::vector<WithdrawalRequestData> orders;
    std::vector<WithdrawalRecordRequestData> recordRequests;
    std::vector<ADStrategyRequestData> strategyRequests;
    std::vector<PushRecord> pushes;

    engine::Task<std::optional<LoginResponseData>> Login() override { return login.Answer(); }
    engine::Task<std::optional<InfoResponseData>> GetUserInfo() override { return userInfo.Answer(); }
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() override {
        return countryList.Answer();
    }
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData data) override {
        countryChanges.push_back(std::move(data));
        return changeCountry.Answer();
    }
    engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData data) override {
        rewardRequests.push_back(std::move(data));
        return reward.Answer();
    }
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) override {
        orders.push_back(std::move(data));
        return withdrawal.Answer();
    }
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData data) override {
        recordRequests.push_back(std::move(data));
        return records.Answer();
    }
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() override {
        return withdrawalInfo.Answer();
    }
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override {
        return orderQuery.Answer();
    }
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData data) override {
        strategyRequests.push_back(std::move(data));
        return strategy.Answer();
    }
    engine::Task<std::optional<IpInfoResponseData>> IpInfo() override { return ipInfo.Answer(); }
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() override {
        return referral.Answer();
    }
    // Has no hold and no frame of delay: once its body runs, the record is stored and the task is
    // finished.
    engine::Task<void> Push(PushRecord data) override {
        pushes.push_back(std::move(data));
        co_return;
    }
};

}  // namespace test_support
