/*
 * Holds the cash-out screen's answer as a tree: balances at the top, a list of providers below,
 * and under each provider its options and the description of its input form. Each Describe links
 * JSON keys to members, and that one list drives both the engine's reading and writing and the
 * shape that wire::Clean checks answers against. A member without a Field line is neither read nor
 * written, and its key in an answer is dropped silently. Nested records are held by value, so a
 * type must be defined above the one that contains it.
 */
#pragma once
// What the cash-out screen shows: balances, payment providers, their options and form inputs.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/public_response_data.h"

// Describes the account input of the form; the account text that the user enters travels in
// WithdrawalRequestData.
struct AccountNo {
    static constexpr const char* kTypeName = "AccountNo";
    /// "TEXT", "PHONE_NUMBER", "EMAIL" or "NUMBER".
    std::string inputType;
    std::string displayText;

    static void Describe(engine::TypeInfo<AccountNo>& type) {
        // Keep all fields in one chain: constructing wire::Fields clears the type's shape list, so
        // running Describe again does not double the entries, but a second wire::Fields here would
        // forget the fields listed before it.
        wire::Fields(type)
            .Field("inputType", &AccountNo::inputType)
            .Field("displayText", &AccountNo::displayText);
    }
};

// An absent `require` stays empty, which differs from "t".
struct FullName {
    static constexpr const char* kTypeName = "FullName";
    /// "t" shows the input.
    std::string require;
    std::string displayText;

    static void Describe(engine::TypeInfo<FullName>& type) {
        wire::Fields(type).Field("require", &FullName::require).Field("displayText", &FullName::displayText);
    }
};

// One choice of document: `showName` and `requestValue` are separate so that the label can differ
// from the value sent in the order.
struct DocumentType {
    static constexpr const char* kTypeName = "DocumentType";
    std::string showName;
    /// Sent back as `documentType`.
    std::string requestValue;

    static void Describe(engine::TypeInfo<DocumentType>& type) {
        wire::Fields(type)
            .Field("showName", &DocumentType::showName)
            .Field("requestValue", &DocumentType::requestValue);
    }
};

struct DocumentId {
    static constexpr const char* kTypeName = "DocumentId";
    std::string inputType;
    std::string displayText;

    static void Describe(engine::TypeInfo<DocumentId>& type) {
        wire::Fields(type)
            .Field("inputType", &DocumentId::inputType)
            .Field("displayText", &DocumentId::displayText);
    }
};

struct Document {
    static constexpr const char* kTypeName = "Document";
    /// "t" shows the document inputs.
    std::string require;
    // Null or wrongly typed entries are removed one by one, so the list may be shorter than the
    // one sent; an absent list stays empty.
    std::vector<DocumentType> documentType;
    DocumentId documentId;

    static void Describe(engine::TypeInfo<Document>& type) {
        wire::Fields(type)
            .Field("require", &Document::require)
            .Field("documentType", &Document::documentType)
            .Field("documentId", &Document::documentId);
    }
};

// Groups the three input descriptions. If one of them is absent from the answer, its record keeps
// empty texts and an empty document list, so readers need no null check.
struct InputParams {
    static constexpr const char* kTypeName = "InputParams";
    AccountNo accountNo;
    FullName fullName;
    Document document;

    static void Describe(engine::TypeInfo<InputParams>& type) {
        wire::Fields(type)
            .Field("accountNo", &InputParams::accountNo)
            .Field("fullName", &InputParams::fullName)
            .Field("document", &InputParams::document);
    }
};

/// One cash-out option of a provider.
struct PaymentProviderItem {
    static constexpr const char* kTypeName = "PaymentProviderItem";
    // Whole-number fields take 120 or 120.0, but 120.5 or the text "120" is reported as mistyped
    // and the field stays 0. The float fields take whole numbers as well as fractions.
    int32_t id = 0;
    float amount = 0;
    int32_t coin = 0;
    std::string currencyCode;
    /// 0 or less refuses the option.
    int32_t remainTimes = 0;
    int32_t allTimes = 0;
    float commissionAmount = 0;
    int32_t commissionCoin = 0;
    /// 1 adds the commission to the cost.
    int32_t commissionSwitch = 0;
    int32_t maxWithdrawalAmount = 0;
    int32_t minWithdrawalAmount = 0;
    /// 1 a fixed amount, 2 an amount the user types.
    int32_t type = 0;

    // The initial values matter when keys are absent: `remainTimes` 0 means a refused option,
    // `commissionSwitch` 0 adds no commission, and `type` 0 is neither of the two known kinds.
    static void Describe(engine::TypeInfo<PaymentProviderItem>& type) {
        wire::Fields(type)
            .Field("id", &PaymentProviderItem::id)
            .Field("amount", &PaymentProviderItem::amount)
            .Field("coin", &PaymentProviderItem::coin)
            .Field("currencyCode", &PaymentProviderItem::currencyCode)
            .Field("remainTimes", &PaymentProviderItem::remainTimes)
            .Field("allTimes", &PaymentProviderItem::allTimes)
            .Field("commissionAmount", &PaymentProviderItem::commissionAmount)
            .Field("commissionCoin", &PaymentProviderItem::commissionCoin)
            .Field("commissionSwitch", &PaymentProviderItem::commissionSwitch)
            .Field("maxWithdrawalAmount", &PaymentProviderItem::maxWithdrawalAmount)
            .Field("minWithdrawalAmount", &PaymentProviderItem::minWithdrawalAmount)
            .Field("type", &PaymentProviderItem::type);
    }
};

struct PaymentProviders {
    static constexpr const char* kTypeName = "PaymentProviders";
    int32_t id = 0;
    // Name and logo start with a text rather than empty, so a provider sent without these keys
    // still carries one. An empty string in the answer does replace it.
    std::string name = "PayerMax";
    std::string logoUrl = "PayerMax";
    std::string accountNoType;
    InputParams inputParams;
    // A wrong field inside an option resets just that field, while an entry that is not an object
    // is removed whole.
    std::vector<PaymentProviderItem> items;

    static void Describe(engine::TypeInfo<PaymentProviders>& type) {
        wire::Fields(type)
            .Field("id", &PaymentProviders::id)
            .Field("name", &PaymentProviders::name)
            .Field("logoUrl", &PaymentProviders::logoUrl)
            .Field("accountNoType", &PaymentProviders::accountNoType)
            .Field("inputParams", &PaymentProviders::inputParams)
            .Field("items", &PaymentProviders::items);
    }
};

// The payload of the answer, wrapped by ResponseOf below. A bad value deep inside is reported by
// its path, for example "data/paymentProviders/0/items/1/coin", and the rest of the answer is
// still used.
struct WithdrawalInfoData {
    static constexpr const char* kTypeName = "WithdrawalInfoData";
    static constexpr const char* kResponseName = "WithdrawalInfoResponseData";
    // The amounts are floats and may carry fractions; the coin balance must be whole.
    float udAmount = 0;
    float udAvailableAmount = 0;
    float udPendingAmount = 0;
    int32_t udCoin = 0;
    std::string countryCode;
    std::string currencyCode;
    std::string nationalFlagUrl;
    std::vector<PaymentProviders> paymentProviders;

    static void Describe(engine::TypeInfo<WithdrawalInfoData>& type) {
        wire::Fields(type)
            .Field("udAmount", &WithdrawalInfoData::udAmount)
            .Field("udAvailableAmount", &WithdrawalInfoData::udAvailableAmount)
            .Field("udPendingAmount", &WithdrawalInfoData::udPendingAmount)
            .Field("udCoin", &WithdrawalInfoData::udCoin)
            .Field("countryCode", &WithdrawalInfoData::countryCode)
            .Field("currencyCode", &WithdrawalInfoData::currencyCode)
            .Field("nationalFlagUrl", &WithdrawalInfoData::nationalFlagUrl)
            .Field("paymentProviders", &WithdrawalInfoData::paymentProviders);
    }
};

using WithdrawalInfoResponseData = ResponseOf<WithdrawalInfoData>;
