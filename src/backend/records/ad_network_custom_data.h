/*
 * Declares the custom data records of three ad networks and how their fields are written by name.
 * Each record's Describe passes its field list through AdCustomDataStart, which adds the four
 * common fields, and then appends its own. The template needs members called bundle, vc, atid and
 * ts in every record that uses it; a record lacking one does not compile.
 */
#pragma once
// Custom data records for ad networks; carried for the networks, never filled by the game.
#include <cstdint>
#include <string>

#include "backend/records/wire_json.h"

/// The fields each network's record begins with: the app, its version, the attribution id and the
/// time, in that order.
template <class Record>
wire::Fields<Record>& AdCustomDataStart(wire::Fields<Record>&& fields) {
    // Takes a temporary and returns a reference to it, so callers must finish the chain in the
    // same statement; a stored reference would dangle.
    return fields.Field("bundle", &Record::bundle)
        .Field("vc", &Record::vc)
        .Field("atid", &Record::atid)
        .Field("ts", &Record::ts);
}

struct MaxCustomData {
    static constexpr const char* kTypeName = "MaxCustomData";
    std::string bundle;
    int32_t vc = 0;
    std::string atid;
    int64_t ts = 0;
    std::string androidid;

    static void Describe(engine::TypeInfo<MaxCustomData>& type) {
        // The quoted name is given apart from the member, so renaming the member alone leaves the
        // written name as it was.
        AdCustomDataStart(wire::Fields(type)).Field("androidid", &MaxCustomData::androidid);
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
        AdCustomDataStart(wire::Fields(type))
            .Field("androidid", &TopOnCustomData::androidid)
            .Field("gaid", &TopOnCustomData::gaid);
    }
};

// The longest of the records: after the common four come eleven fields of its own, with gaid
// before androidid, the reverse of TopOnCustomData.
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
    // Kept as text, while revenue below is a number; the two cannot be added or compared without
    // parsing this one.
    std::string lifetimeRevenue;
    float revenue = 0;
    std::string gaid;
    std::string androidid;

    static void Describe(engine::TypeInfo<IronSourceCustomData>& type) {
        AdCustomDataStart(wire::Fields(type))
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
