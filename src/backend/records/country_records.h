#pragma once
// The country change and the list of countries the user may switch to.
#include <string>
#include <vector>

#include "backend/records/public_response_data.h"

struct ChangeCountryRequestData {
    static constexpr const char* kTypeName = "ChangeCountryRequestData";
    /// The code of the country the user picked.
    std::string countryCode;

    static void Describe(engine::TypeInfo<ChangeCountryRequestData>& type) {
        wire::Fields(type).Field("countryCode", &ChangeCountryRequestData::countryCode);
    }
};

/// The change answer carries no data of its own.
struct CountryResponseData {
    static constexpr const char* kTypeName = "CountryResponseData";
    static constexpr const char* kResponseName = "ChangeCountryResponseData";

    static void Describe(engine::TypeInfo<CountryResponseData>& type) {
        wire::Fields<CountryResponseData>{type};
    }
};

struct ChangeCountryData {
    static constexpr const char* kTypeName = "ChangeCountryData";
    std::vector<std::string> paymentProvidersLogoUrl;
    std::string countryCode;
    std::string countryName;
    std::string nationalFlagUrl;

    static void Describe(engine::TypeInfo<ChangeCountryData>& type) {
        wire::Fields(type)
            .Field("paymentProvidersLogoUrl", &ChangeCountryData::paymentProvidersLogoUrl)
            .Field("countryCode", &ChangeCountryData::countryCode)
            .Field("countryName", &ChangeCountryData::countryName)
            .Field("nationalFlagUrl", &ChangeCountryData::nationalFlagUrl);
    }
};

struct ChangeCountryListData {
    static constexpr const char* kTypeName = "ChangeCountryListData";
    static constexpr const char* kResponseName = "ChangeCountryResponseListData";
    std::vector<ChangeCountryData> detail;

    static void Describe(engine::TypeInfo<ChangeCountryListData>& type) {
        wire::Fields(type).Field("detail", &ChangeCountryListData::detail);
    }
};

using ChangeCountryResponseData = ResponseOf<CountryResponseData>;
using ChangeCountryResponseListData = ResponseOf<ChangeCountryListData>;
