#pragma once
// The public IP-geolocation answer, plain JSON under the service's own keys.
#include <string>

#include "backend/records/public_response_data.h"

struct IpInfo {
    static constexpr const char* kTypeName = "IpInfo";
    static constexpr const char* kResponseName = "IpInfoResponseData";
    std::string ip;
    std::string city;
    std::string region;
    std::string country;
    std::string loc;
    std::string org;
    std::string postal;
    std::string timezone;

    static void Describe(engine::TypeInfo<IpInfo>& type) {
        wire::Fields(type)
            .Field("ip", &IpInfo::ip)
            .Field("city", &IpInfo::city)
            .Field("region", &IpInfo::region)
            .Field("country", &IpInfo::country)
            .Field("loc", &IpInfo::loc)
            .Field("org", &IpInfo::org)
            .Field("postal", &IpInfo::postal)
            .Field("timezone", &IpInfo::timezone);
    }
};

/// Made here around the parsed answer, so its shared fields stay empty.
using IpInfoResponseData = ResponseOf<IpInfo>;
