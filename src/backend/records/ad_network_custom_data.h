#pragma once
// Custom data records for ad networks; carried for the networks, never filled by the game.
#include <cstdint>
#include <string>

#include "backend/records/wire_json.h"

struct MaxCustomData {
    static constexpr const char* kTypeName = "MaxCustomData";
    std::string bundle;
    int32_t vc = 0;
    std::string atid;
    int64_t ts = 0;
    std::string androidid;

    static void Describe(engine::TypeInfo<MaxCustomData>& type) {
        wire::Fields(type)
            .Field("bundle", &MaxCustomData::bundle)
            .Field("vc", &MaxCustomData::vc)
            .Field("atid", &MaxCustomData::atid)
            .Field("ts", &MaxCustomData::ts)
            .Field("androidid", &MaxCustomData::androidid);
    }
};

struct TopOnCustomData {
    static constexpr const char* kTypeName = "TopOnCustomData";
    std::string bundle;
    int32_t vc = 0;
    std::string atid;
    int64_t ts = 0;
    std::string androidid;
    std::string gaid;

    static void Describe(engine::TypeInfo<TopOnCustomData>& type) {
        wire::Fields(type)
            .Field("bundle", &TopOnCustomData::bundle)
            .Field("vc", &TopOnCustomData::vc)
            .Field("atid", &TopOnCustomData::atid)
            .Field("ts", &TopOnCustomData::ts)
            .Field("androidid", &TopOnCustomData::androidid)
            .Field("gaid", &TopOnCustomData::gaid);
    }
};

struct IronSourceCustomData {
    static constexpr const char* kTypeName = "IronSourceCustomData";
    std::string bundle;
    int32_t vc = 0;
    std::string atid;
    int64_t ts = 0;
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::string country;
    std::string precision;
    std::string lifetimeRevenue;
    float revenue = 0;
    std::string gaid;
    std::string androidid;

    static void Describe(engine::TypeInfo<IronSourceCustomData>& type) {
        wire::Fields(type)
            .Field("bundle", &IronSourceCustomData::bundle)
            .Field("vc", &IronSourceCustomData::vc)
            .Field("atid", &IronSourceCustomData::atid)
            .Field("ts", &IronSourceCustomData::ts)
            .Field("auctionId", &IronSourceCustomData::auctionId)
            .Field("adUnit", &IronSourceCustomData::adUnit)
            .Field("adNetwork", &IronSourceCustomData::adNetwork)
            .Field("instanceName", &IronSourceCustomData::instanceName)
            .Field("instanceId", &IronSourceCustomData::instanceId)
            .Field("country", &IronSourceCustomData::country)
            .Field("precision", &IronSourceCustomData::precision)
            .Field("lifetimeRevenue", &IronSourceCustomData::lifetimeRevenue)
            .Field("revenue", &IronSourceCustomData::revenue)
            .Field("gaid", &IronSourceCustomData::gaid)
            .Field("androidid", &IronSourceCustomData::androidid);
    }
};
