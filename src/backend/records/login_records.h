#pragma once
// What the login and user-info calls answer.
#include <cstdint>
#include <string>

#include "backend/records/public_response_data.h"

struct LoginData {
    static constexpr const char* kTypeName = "LoginData";
    static constexpr const char* kResponseName = "LoginResponseData";
    /// Sent in the access_token header of later requests; never logged.
    std::string accessToken;
    int32_t udCoin = 0;
    float udAmount = 0;
    std::string countryCode;
    std::string userNo;
    std::string currencyCode;

    static void Describe(engine::TypeInfo<LoginData>& type) {
        wire::Fields(type)
            .Field("accessToken", &LoginData::accessToken)
            .Field("udCoin", &LoginData::udCoin)
            .Field("udAmount", &LoginData::udAmount)
            .Field("countryCode", &LoginData::countryCode)
            .Field("userNo", &LoginData::userNo)
            .Field("currencyCode", &LoginData::currencyCode);
    }
};

/// The login answer's balances without the token.
struct InfoData {
    static constexpr const char* kTypeName = "InfoData";
    static constexpr const char* kResponseName = "InfoResponseData";
    int32_t udCoin = 0;
    float udAmount = 0;
    std::string countryCode;
    std::string userNo;
    std::string currencyCode;

    static void Describe(engine::TypeInfo<InfoData>& type) {
        wire::Fields(type)
            .Field("udCoin", &InfoData::udCoin)
            .Field("udAmount", &InfoData::udAmount)
            .Field("countryCode", &InfoData::countryCode)
            .Field("userNo", &InfoData::userNo)
            .Field("currencyCode", &InfoData::currencyCode);
    }
};

using LoginResponseData = ResponseOf<LoginData>;
using InfoResponseData = ResponseOf<InfoData>;
