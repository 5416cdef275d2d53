#pragma once
// The ad show and click reports sent to the report server.
#include <cstdint>
#include <string>

#include "backend/records/wire_json.h"

struct PushRequestData {
    static constexpr const char* kTypeName = "PushRequestData";
    /// Unix milliseconds in decimal digits: a text, not a number.
    std::string ts;
    /// "AD_CLICK" or "AD_SHOW".
    std::string type;

    static void Describe(engine::TypeInfo<PushRequestData>& type) {
        wire::Fields(type).Field("ts", &PushRequestData::ts).Field("type", &PushRequestData::type);
    }
};

struct ClickDetail {
    static constexpr const char* kTypeName = "ClickDetail";
    std::string viewW;
    std::string viewH;
    std::string downX;
    std::string downY;
    std::string downRawX;
    std::string downRawY;
    std::string downTs;
    std::string upX;
    std::string upY;
    std::string upRawX;
    std::string upRawY;
    std::string upTs;
    std::string pressure;
    std::string size;
    std::string toolType;
    std::string deviceId;
    std::string source;

    static void Describe(engine::TypeInfo<ClickDetail>& type) {
        wire::Fields(type)
            .Field("viewW", &ClickDetail::viewW)
            .Field("viewH", &ClickDetail::viewH)
            .Field("downX", &ClickDetail::downX)
            .Field("downY", &ClickDetail::downY)
            .Field("downRawX", &ClickDetail::downRawX)
            .Field("downRawY", &ClickDetail::downRawY)
            .Field("downTs", &ClickDetail::downTs)
            .Field("upX", &ClickDetail::upX)
            .Field("upY", &ClickDetail::upY)
            .Field("upRawX", &ClickDetail::upRawX)
            .Field("upRawY", &ClickDetail::upRawY)
            .Field("upTs", &ClickDetail::upTs)
            .Field("pressure", &ClickDetail::pressure)
            .Field("size", &ClickDetail::size)
            .Field("toolType", &ClickDetail::toolType)
            .Field("deviceId", &ClickDetail::deviceId)
            .Field("source", &ClickDetail::source);
    }
};

/// Filled from the native ad event; `arid` and `clickDetail` are never filled.
struct AD_CLICK {
    static constexpr const char* kTypeName = "AD_CLICK";
    static constexpr const char* kResponseName = "AD_CLICKRequestData";
    std::string arid;
    std::string atid;
    std::string adplatform;
    std::string adNetwork;
    std::string auid;
    std::string adFormat;
    ClickDetail clickDetail;

    static void Describe(engine::TypeInfo<AD_CLICK>& type) {
        wire::Fields(type)
            .Field("arid", &AD_CLICK::arid)
            .Field("atid", &AD_CLICK::atid)
            .Field("adplatform", &AD_CLICK::adplatform)
            .Field("adNetwork", &AD_CLICK::adNetwork)
            .Field("auid", &AD_CLICK::auid)
            .Field("adFormat", &AD_CLICK::adFormat)
            .Field("clickDetail", &AD_CLICK::clickDetail);
    }
};

struct AD_SHOW {
    static constexpr const char* kTypeName = "AD_SHOW";
    static constexpr const char* kResponseName = "AD_SHOWRequestData";
    std::string arid;
    std::string atid;
    std::string adplatform;
    std::string adNetwork;
    std::string adFormat;
    /// The ad's revenue as text.
    std::string ecpm;
    std::string auid;

    static void Describe(engine::TypeInfo<AD_SHOW>& type) {
        wire::Fields(type)
            .Field("arid", &AD_SHOW::arid)
            .Field("atid", &AD_SHOW::atid)
            .Field("adplatform", &AD_SHOW::adplatform)
            .Field("adNetwork", &AD_SHOW::adNetwork)
            .Field("adFormat", &AD_SHOW::adFormat)
            .Field("ecpm", &AD_SHOW::ecpm)
            .Field("auid", &AD_SHOW::auid);
    }
};

/// A report: `ts`, `type`, then `data`.
template <class Data>
struct PushRequestOf : PushRequestData {
    static constexpr const char* kTypeName = Data::kResponseName;
    Data data;

    static void Describe(engine::TypeInfo<PushRequestOf>& type) {
        wire::Fields(type).template Base<PushRequestData>().Field("data", &PushRequestOf::data);
    }
};

using AD_CLICKRequestData = PushRequestOf<AD_CLICK>;
using AD_SHOWRequestData = PushRequestOf<AD_SHOW>;

/// The report time stamp as the server wants it.
inline std::string PushTimeStamp(int64_t unixMs) { return std::to_string(unixMs); }
