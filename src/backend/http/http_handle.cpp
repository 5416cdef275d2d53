#include "backend/http/http_handle.h"

#include <stdexcept>
#include <utility>

#include "backend/http/http_request.h"

// Each operation hands on the request layer's own task: awaiting it is awaiting the request.

engine::Task<std::optional<LoginResponseData>> HttpHandle::Login() { return HttpRequest::I().Login(); }

engine::Task<std::optional<InfoResponseData>> HttpHandle::GetUserInfo() {
    throw std::logic_error("GetUserInfo is not implemented");
}

engine::Task<std::optional<ChangeCountryResponseListData>> HttpHandle::GetChangeCountryList() {
    return HttpRequest::I().GetChangeCountryList();
}

engine::Task<std::optional<ChangeCountryResponseData>> HttpHandle::ChangeCountry(
    ChangeCountryRequestData data) {
    return HttpRequest::I().ChangeCountry(std::move(data));
}

engine::Task<std::optional<RewardResponseData>> HttpHandle::Reward(RewardRequestData data) {
    return HttpRequest::I().Reward(std::move(data));
}

engine::Task<std::optional<WithdrawalResponseData>> HttpHandle::Withdrawal(WithdrawalRequestData data) {
    return HttpRequest::I().Withdrawal(std::move(data));
}

engine::Task<std::optional<WithdrawalRecordResponseData>> HttpHandle::WithdrawalRecord(
    WithdrawalRecordRequestData data) {
    return HttpRequest::I().WithdrawalRecord(std::move(data));
}

engine::Task<std::optional<WithdrawalInfoResponseData>> HttpHandle::WithdrawalInfo() {
    return HttpRequest::I().WithdrawalInfo();
}

engine::Task<std::optional<WithdrawalOrderQueryResponseData>> HttpHandle::WithdrawalOrderQuery() {
    throw std::logic_error("WithdrawalOrderQuery is not implemented");
}

engine::Task<std::optional<ADStrategyResponseData>> HttpHandle::Strategy(ADStrategyRequestData data) {
    return HttpRequest::I().Strategy(std::move(data));
}

engine::Task<std::optional<IpInfoResponseData>> HttpHandle::IpInfo() { return HttpRequest::I().IpInfo(); }

engine::Task<std::optional<ProductReferralResponseData>> HttpHandle::ProductReferral() {
    return HttpRequest::I().ProductReferral();
}

engine::Task<void> HttpHandle::Push(PushRecord data) { return HttpRequest::I().Push(std::move(data)); }
