// The envelope's cipher, digest and text conversions, kept with the record they seal.
#include "backend/date_time_extend.h"
#include "backend/message_envelope.h"
#include "backend/records/device_info.h"
#include "engine/net/aes_ecb.h"
#include "engine/net/base64.h"
#include "engine/net/md5_digest.h"
#include "engine/platform/log.h"

namespace {

std::optional<std::string> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DeviceInfo::AesEncrypt(DeviceInfo& deviceInfo, const RequestStamps& stamps,
                                                  const EnvelopeKeys& keys, std::string* error) {
    MessageEnvelope::Stamp(deviceInfo, stamps, keys.signSalt);
    std::optional<std::string> info = AesEncrypt(deviceInfo.ToJsonText(), keys.aesKey, true, error);
    // The sealed record names the device to anyone with the shared key: the label only.
    if (info) engine::Log::Info("加密url_safe_base64+");
    return info;
}

std::optional<std::string> DeviceInfo::AesEncrypt(std::string_view str, std::string_view aesKey,
                                                  bool isurl_safe_base64, std::string* error) {
    if (str.empty() || aesKey.empty()) {
        engine::Log::Info("加密后+");
        return std::string();
    }
    std::string reason;
    std::optional<std::string> cipher = engine::AesEcb::Encrypt(str, aesKey, &reason);
    if (!cipher) return Fail(error, "cannot encrypt a message: " + reason);
    // The cipher text is as telling as what it hides, to anyone with the shared key: only the
    // label is logged.
    engine::Log::Info("加密后+");
    std::string standard = engine::Base64::Encode(*cipher);
    return isurl_safe_base64 ? engine::Base64::ToUrlSafe(standard) : standard;
}

std::optional<std::string> DeviceInfo::AesDecrypt(std::string_view str, std::string_view aesKey,
                                                  std::string* error) {
    if (str.empty() || aesKey.empty()) return std::string();
    std::string reason;
    std::optional<std::string> cipher = engine::Base64::Decode(str, &reason);
    if (!cipher) return Fail(error, "the answer is not an encrypted message: " + reason);
    std::optional<std::string> plain = engine::AesEcb::Decrypt(*cipher, aesKey, &reason);
    if (!plain) return Fail(error, "cannot decrypt the answer: " + reason);
    return plain;
}

std::string DeviceInfo::GetMD5_32(std::string_view input) {
    std::string digest = engine::Md5Hex(input);
    // The digest is the request's signature: the label only.
    engine::Log::Info("md5加密后");
    return digest;
}

int64_t DeviceInfo::GetTS() const { return DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now()); }

std::optional<std::string> DeviceInfo::UrlEncode(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return engine::Base64::ToUrlSafe(engine::Base64::Encode(str));
}

std::optional<std::string> DeviceInfo::UrlDecode(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return engine::Base64::FromUrlSafe(str);
}
