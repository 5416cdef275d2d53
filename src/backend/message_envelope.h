#pragma once
// What wraps every message to and from the game's backend: bodies and answers are AES-encrypted
// JSON in standard Base64, and every address carries a query with the protocol version, the
// package id and the device record, stamped, signed and encrypted into URL-safe Base64. The cipher,
// digest and text conversions are DeviceInfo's (records/device_info.h); here are the query and
// the stamps.
//
// The servers fix all of it, down to the signature's plain concatenation. Nothing here writes a
// key, a signature or a record to the log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/device_info.h"

/// The shared secrets of one deployment. The key text is 24 characters, which as raw bytes make
/// an AES-192 key; the salt is 16 characters appended to the signature's input.
struct EnvelopeKeys {
    std::string aesKey;
    std::string signSalt;
};

/// What one request stamps into the device record besides the time: gathered by the caller from
/// the configuration, the saved earning state and the last answer.
struct RequestStamps {
    std::string packageName;  // the query's bundle
    std::string appCode;      // prefix of tedid
    std::string smdid;        // the saved native query id
    int64_t serverTime = 0;   // st of the last answer, 0 before the first
    int64_t nowMs = 0;        // Unix milliseconds at the moment of the request
    std::string advertisingId;
};

class MessageEnvelope {
public:
    static constexpr std::string_view kProtocolVersion = "1.0.0";
    static constexpr std::string_view kNoAdvertisingInfo = "DEFAULT";
    static constexpr std::string_view kEmptyAdvertisingId = "none";

    /// The record's signature: MD5 hex of bundle, the protocol version, vn, ts in decimal and the salt,
    /// with nothing between them. Writes nothing to the log, so a server may check with it on its
    /// own threads.
    static std::string Signature(const DeviceInfo& record, std::string_view signSalt);
    /// Overwrites the stamped fields of the record for one request, the signature last but one:
    /// vendor and ue follow from brand and emulator.
    static void Stamp(DeviceInfo& record, const RequestStamps& stamps, std::string_view signSalt);
    /// The query appended to every request address. Without a record yet, info is empty. No part
    /// is percent-escaped: the package id is used as it is and info needs none.
    static std::optional<std::string> Query(DeviceInfo* record, const RequestStamps& stamps,
                                            const EnvelopeKeys& keys, std::string* error = nullptr);

    /// The advertising id to stamp from what the platform's lookup gave: no info at all (a missing
    /// service or a failed call) is "DEFAULT", an empty id "none".
    static std::string AdvertisingIdOf(const std::optional<std::string>& lookup);
};
