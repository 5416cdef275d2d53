/*
 * Carries a cash-out order to the backend and its result back, then does the same for asking about
 * a single order. Requests are written with all described fields, so untouched ones go out as
 * empty text or 0 rather than being left out. Answers are read leniently through ResponseOf: a
 * missing or unsuitable value leaves its member at the initial value. The order id is text in the
 * order answer but a 32-bit number in the query and its answer, so passing it on needs a
 * conversion.
 */
#pragma once
// A cash-out order and the query of one order.
#include <cstdint>
#include <string>

#include "backend/records/public_response_data.h"

// One flat record for all providers: inputs that a provider does not ask for are still sent, as
// empty text.
struct WithdrawalRequestData {
    static constexpr const char* kTypeName = "WithdrawalRequestData";
    int32_t withdrawalType = 0;
    std::string accountNo;
    /// Never filled by the form.
    std::string email;
    std::string fullName;
    // Takes the `requestValue` of the chosen DocumentType, not its `showName`.
    std::string documentType;
    std::string documentId;
    /// The typed amount for options of type 2, else 0.
    int32_t customWithdrawalAmount = 0;
    int32_t paymentProviderId = 0;
    int32_t paymentProviderItemId = 0;

    static void Describe(engine::TypeInfo<WithdrawalRequestData>& type) {
        wire::Fields(type)
            .Field("withdrawalType", &WithdrawalRequestData::withdrawalType)
            .Field("accountNo", &WithdrawalRequestData::accountNo)
            .Field("email", &WithdrawalRequestData::email)
            .Field("fullName", &WithdrawalRequestData::fullName)
            .Field("documentType", &WithdrawalRequestData::documentType)
            .Field("documentId", &WithdrawalRequestData::documentId)
            .Field("customWithdrawalAmount", &WithdrawalRequestData::customWithdrawalAmount)
            .Field("paymentProviderId", &WithdrawalRequestData::paymentProviderId)
            .Field("paymentProviderItemId", &WithdrawalRequestData::paymentProviderItemId);
    }
};

/// The order answer; here the available and pending amounts are whole numbers.
struct WithdrawalData {
    static constexpr const char* kTypeName = "WithdrawalData";
    static constexpr const char* kResponseName = "WithdrawalResponseData";
    // A text field also lets a JSON number or boolean past the type check, so an id sent as a
    // number is not reported as mistyped.
    std::string orderId;
    int32_t reduceCoin = 0;
    int32_t reduceAmount = 0;
    float udAmount = 0;
    // Unlike the float in WithdrawalInfoData, a fraction does not fit here: 12.0 is taken, while
    // 12.5 is reported and leaves 0.
    int32_t udAvailableAmount = 0;
    int32_t udPendingAmount = 0;
    int32_t udCoin = 0;
    // An answer without a status reads as 0, the same as one that sends 0.
    int32_t status = 0;
    std::string currencyCode;
    float commissionAmount = 0;
    /// The server spells the key so.
    int32_t commissionCion = 0;

    // The key strings are the contract with the server and must match its spelling, including
    // `commissionCion`; the query answer below uses `commissionCoin` instead, so the two are not
    // interchangeable.
    static void Describe(engine::TypeInfo<WithdrawalData>& type) {
        wire::Fields(type)
            .Field("orderId", &WithdrawalData::orderId)
            .Field("reduceCoin", &WithdrawalData::reduceCoin)
            .Field("reduceAmount", &WithdrawalData::reduceAmount)
            .Field("udAmount", &WithdrawalData::udAmount)
            .Field("udAvailableAmount", &WithdrawalData::udAvailableAmount)
            .Field("udPendingAmount", &WithdrawalData::udPendingAmount)
            .Field("udCoin", &WithdrawalData::udCoin)
            .Field("status", &WithdrawalData::status)
            .Field("currencyCode", &WithdrawalData::currencyCode)
            .Field("commissionAmount", &WithdrawalData::commissionAmount)
            .Field("commissionCion", &WithdrawalData::commissionCion);
    }
};

struct WithdrawalOrderQueryRequestData {
    static constexpr const char* kTypeName = "WithdrawalOrderQueryRequestData";
    // Must fit in 32 bits, up to 2147483647.
    int32_t orderId = 0;

    static void Describe(engine::TypeInfo<WithdrawalOrderQueryRequestData>& type) {
        wire::Fields(type).Field("orderId", &WithdrawalOrderQueryRequestData::orderId);
    }
};

struct WithdrawalOrderQueryData {
    static constexpr const char* kTypeName = "WithdrawalOrderQueryData";
    static constexpr const char* kResponseName = "WithdrawalOrderQueryResponseData";
    // An id sent as text, such as "123", is refused for this whole-number field and leaves 0.
    int32_t orderId = 0;
    int32_t status = 0;
    int32_t coin = 0;
    std::string currencyCode;
    int32_t commissionSwitch = 0;
    float commissionAmount = 0;
    int32_t commissionCoin = 0;
    std::string countryCode;
    float amount = 0;

    static void Describe(engine::TypeInfo<WithdrawalOrderQueryData>& type) {
        wire::Fields(type)
            .Field("orderId", &WithdrawalOrderQueryData::orderId)
            .Field("status", &WithdrawalOrderQueryData::status)
            .Field("coin", &WithdrawalOrderQueryData::coin)
            .Field("currencyCode", &WithdrawalOrderQueryData::currencyCode)
            .Field("commissionSwitch", &WithdrawalOrderQueryData::commissionSwitch)
            .Field("commissionAmount", &WithdrawalOrderQueryData::commissionAmount)
            .Field("commissionCoin", &WithdrawalOrderQueryData::commissionCoin)
            .Field("countryCode", &WithdrawalOrderQueryData::countryCode)
            .Field("amount", &WithdrawalOrderQueryData::amount);
    }
};

using WithdrawalResponseData = ResponseOf<WithdrawalData>;
using WithdrawalOrderQueryResponseData = ResponseOf<WithdrawalOrderQueryData>;
