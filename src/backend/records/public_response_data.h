#pragma once
// The part every backend answer shares, and the answer form that adds one `data` record to it.
#include <cstdint>
#include <string>

#include "backend/records/wire_json.h"

/// A message for the user that comes with an answer.
struct Notice {
    static constexpr const char* kTypeName = "notice";
    std::string msg;
    std::string type;

    static void Describe(engine::TypeInfo<Notice>& type) {
        wire::Fields(type).Field("msg", &Notice::msg).Field("type", &Notice::type);
    }
};

struct PublicResponseData {
    static constexpr const char* kTypeName = "PublicResponseData";
    /// "2000" success, "4001" log in anew, "4100" the product may not be used.
    std::string code;
    std::string msg;
    std::string uid;
    /// The server's time stamp, sent back in the device record.
    int64_t st = 0;
    Notice notice;

    static void Describe(engine::TypeInfo<PublicResponseData>& type) {
        wire::Fields(type)
            .Field("code", &PublicResponseData::code)
            .Field("msg", &PublicResponseData::msg)
            .Field("uid", &PublicResponseData::uid)
            .Field("st", &PublicResponseData::st)
            .Field("notice", &PublicResponseData::notice);
    }
};

/// An answer: the shared fields, then `data`. The data record names the answer
/// (`kResponseName`), so that every answer is registered under a name of its own.
template <class Data>
struct ResponseOf : PublicResponseData {
    static constexpr const char* kTypeName = Data::kResponseName;
    Data data;

    static void Describe(engine::TypeInfo<ResponseOf>& type) {
        wire::Fields(type).template Base<PublicResponseData>().Field("data", &ResponseOf::data);
    }
};
