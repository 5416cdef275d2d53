/*
 * Asks for the past orders of one status tab and holds the list that comes back. The request is
 * three plain numbers, all of them written even when 0. In the answer each order is checked on its
 * own, so one bad entry does not cost the others.
 */
#pragma once
// The list of past cash-out orders.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/public_response_data.h"

struct WithdrawalRecordRequestData {
    static constexpr const char* kTypeName = "WithdrawalRecordRequestData";
    /// Always 0.
    int32_t pageNum = 0;
    /// Always 0.
    int32_t pageSize = 0;
    /// The index of the records tab shown.
    int32_t status = 0;

    static void Describe(engine::TypeInfo<WithdrawalRecordRequestData>& type) {
        wire::Fields(type)
            .Field("pageNum", &WithdrawalRecordRequestData::pageNum)
            .Field("pageSize", &WithdrawalRecordRequestData::pageSize)
            .Field("status", &WithdrawalRecordRequestData::status);
    }
};

// One row of the list. Here `orderId` is a number, as in WithdrawalOrderQueryRequestData, so it
// can be passed there without conversion.
struct WithdrawalRecordData {
    static constexpr const char* kTypeName = "WithdrawalRecordData";
    float amount = 0;
    int32_t coin = 0;
    int32_t status = 0;
    /// As the server writes it.
    std::string createTime;
    // An id above 2147483647 does not fit; it is reported and the row keeps 0.
    int32_t orderId = 0;
    std::string currencyCode;
    int32_t commissionSwitch = 0;
    float commissionAmount = 0;
    int32_t commissionCoin = 0;
    std::string countryCode;

    static void Describe(engine::TypeInfo<WithdrawalRecordData>& type) {
        wire::Fields(type)
            .Field("amount", &WithdrawalRecordData::amount)
            .Field("coin", &WithdrawalRecordData::coin)
            .Field("status", &WithdrawalRecordData::status)
            .Field("createTime", &WithdrawalRecordData::createTime)
            .Field("orderId", &WithdrawalRecordData::orderId)
            .Field("currencyCode", &WithdrawalRecordData::currencyCode)
            .Field("commissionSwitch", &WithdrawalRecordData::commissionSwitch)
            .Field("commissionAmount", &WithdrawalRecordData::commissionAmount)
            .Field("commissionCoin", &WithdrawalRecordData::commissionCoin)
            .Field("countryCode", &WithdrawalRecordData::countryCode);
    }
};

struct WithdrawalRecordListData {
    static constexpr const char* kTypeName = "WithdrawalRecordListData";
    static constexpr const char* kResponseName = "WithdrawalRecordResponseData";
    // Stays empty when the key is absent or null, which looks the same as having no orders. Null
    // entries are dropped, so positions may differ from the server's.
    std::vector<WithdrawalRecordData> record;

    static void Describe(engine::TypeInfo<WithdrawalRecordListData>& type) {
        wire::Fields(type).Field("record", &WithdrawalRecordListData::record);
    }
};

using WithdrawalRecordResponseData = ResponseOf<WithdrawalRecordListData>;
