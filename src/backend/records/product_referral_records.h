#pragma once
// Other products offered in the referral list and after a cash-out.
#include <string>
#include <vector>

#include "backend/records/public_response_data.h"

struct ProductReferralData {
    static constexpr const char* kTypeName = "ProductReferralData";
    /// The product's package id.
    std::string bundle;
    std::string title;
    std::string iconUrl;
    std::string downloadUrl;
    std::string desc;

    static void Describe(engine::TypeInfo<ProductReferralData>& type) {
        wire::Fields(type)
            .Field("bundle", &ProductReferralData::bundle)
            .Field("title", &ProductReferralData::title)
            .Field("iconUrl", &ProductReferralData::iconUrl)
            .Field("downloadUrl", &ProductReferralData::downloadUrl)
            .Field("desc", &ProductReferralData::desc);
    }
};

struct ProductReferralListData {
    static constexpr const char* kTypeName = "ProductReferralListData";
    static constexpr const char* kResponseName = "ProductReferralResponseData";
    std::vector<ProductReferralData> products;
    std::vector<ProductReferralData> withdrawalPopUpProducts;

    static void Describe(engine::TypeInfo<ProductReferralListData>& type) {
        wire::Fields(type)
            .Field("products", &ProductReferralListData::products)
            .Field("withdrawalPopUpProducts", &ProductReferralListData::withdrawalPopUpProducts);
    }
};

using ProductReferralResponseData = ResponseOf<ProductReferralListData>;
