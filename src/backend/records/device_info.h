#pragma once
// The device record: what the native layer tells the backend about the phone, delivered once after
// start and stamped afresh for every request (see message_envelope.h). Its key names and their order
// are a contract with the servers, misspellings included.
//
// The record also carries the envelope's cipher, digest and text conversions as static operations:
// the servers fix all of them (ECB, MD5, the key text used as raw bytes rather than decoded). None
// of it protects anything from a client that has the key; it only has to match. Nothing here
// writes a key, a signature, a cipher text or a record to the log: those lines stop at their label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"

struct EnvelopeKeys;
struct RequestStamps;

struct DeviceInfo {
    static constexpr const char* kTypeName = "DeviceInfo";

    int32_t h = 0;
    int32_t w = 0;
    float dpi = 0;
    std::string bundle;
    int32_t vc = 0;
    std::string vn;
    std::string language;
    std::string os;
    std::string osv;
    std::string locale;
    std::string contype;
    std::string androidId;
    std::string brand;
    std::string vendor;  // stamped: a copy of brand
    std::string model;
    std::string mac;
    bool adb = false;
    bool root = false;
    bool vpn = false;
    std::string mcc;
    std::string tz;
    std::string ifa;  // stamped: the advertising id
    int64_t st = 0;   // stamped: the server time of the last answer
    int64_t ts = 0;   // stamped: now, in Unix milliseconds
    std::string referrer;
    bool emulator = false;
    std::string channel;
    std::string userSrc;
    int32_t ue = 0;     // stamped: 1 on an emulator
    std::string tedid;  // stamped: app code "@" androidId
    std::string smdid;  // stamped: the saved native query id
    std::string vs;     // stamped: the signature
    std::string imei;
    std::string imeimd5;
    bool a11y = false;
    std::string insteller;
    std::string op;

    static void Describe(engine::TypeInfo<DeviceInfo>& type);

    /// The record the native layer delivers as JSON text. Keys it lacks keep their initial values;
    /// unknown keys are ignored. Null, with the reason, for a text that is not one JSON object or
    /// holds a value of the wrong kind: the caller then keeps a blank record.
    static std::optional<DeviceInfo> Parse(std::string_view json, std::string* error = nullptr);
    /// The compact JSON sent to the backend: every field, in the contract's order.
    std::string ToJsonText() const;

    /// Stamps and signs the record in place for one request, then returns its JSON encrypted in
    /// URL-safe Base64: the query's info. Null, with the reason, when it cannot be encrypted.
    static std::optional<std::string> AesEncrypt(DeviceInfo& deviceInfo, const RequestStamps& stamps,
                                                 const EnvelopeKeys& keys, std::string* error = nullptr);
    /// The text encrypted with the key text's own bytes (AES-ECB, PKCS#7), in standard Base64 or,
    /// when `isurl_safe_base64`, in the URL-safe alphabet without fill. An empty text or key gives
    /// the empty text. Null, with the reason, when the key is not 16, 24 or 32 bytes.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view aesKey,
                                                 bool isurl_safe_base64, std::string* error = nullptr);
    /// The inverse of the standard form of AesEncrypt. An empty text or key gives the empty text.
    /// Null, with the reason, for text that is not standard Base64, a key of the wrong length, or a
    /// cipher text that does not decrypt under this key.
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view aesKey,
                                                 std::string* error = nullptr);
    /// MD5 of the text as 32 lower-case hex digits.
    static std::string GetMD5_32(std::string_view input);
    /// Now, in Unix milliseconds.
    int64_t GetTS() const;
    /// URL-safe Base64 of the text's bytes without fill; null for an empty text.
    static std::optional<std::string> UrlEncode(std::string_view str);
    /// URL-safe Base64 back to standard Base64 text (not to bytes); null for an empty text.
    static std::optional<std::string> UrlDecode(std::string_view str);
};

/// A sibling record of the same family that nothing fills or sends; kept so the servers' full
/// vocabulary is described in one place.
struct URLInfoData {
    static constexpr const char* kTypeName = "URLInfoData";

    float h = 0;
    float w = 0;
    int32_t dpi = 0;
    std::string bundle;
    int32_t vc = 0;
    std::string vn, cid, language, os, osv, op, locale, contype;
    int32_t ts = 0;
    std::string androidid, brand, vendor, model, imei, imeimd5, mac;
    bool adb = true;
    bool root = false;
    bool a11y = false;
    bool vpn = false;
    std::string mcc, vs, referrer, ifa, insteller, st, tz;

    static void Describe(engine::TypeInfo<URLInfoData>& type);
};
