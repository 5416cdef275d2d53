#include "backend/message_envelope.h"

#include <fmt/format.h>

#include "engine/net/md5_digest.h"
#include "engine/platform/log.h"

namespace {

std::string SignatureInput(const DeviceInfo& record, std::string_view signSalt) {
    return fmt::format("{}{}{}{}{}", record.bundle, MessageEnvelope::kProtocolVersion, record.vn, record.ts,
                       signSalt);
}

}  // namespace

std::string MessageEnvelope::Signature(const DeviceInfo& record, std::string_view signSalt) {
    return engine::Md5Hex(SignatureInput(record, signSalt));
}

void MessageEnvelope::Stamp(DeviceInfo& record, const RequestStamps& stamps, std::string_view signSalt) {
    record.smdid = stamps.smdid;
    record.ts = stamps.nowMs;
    record.st = stamps.serverTime;
    record.tedid = stamps.appCode + "@" + record.androidId;
    // The server's own clock, as it last told us: nothing of the device.
    engine::Log::Info("服务器时间戳deviceInfo.st{}", record.st);
    record.ifa = stamps.advertisingId;
    record.vs = DeviceInfo::GetMD5_32(SignatureInput(record, signSalt));
    record.vendor = record.brand;
    record.ue = record.emulator ? 1 : 0;
}

std::optional<std::string> MessageEnvelope::Query(DeviceInfo* record, const RequestStamps& stamps,
                                                  const EnvelopeKeys& keys, std::string* error) {
    std::string info;
    if (record) {
        std::optional<std::string> sealed = DeviceInfo::AesEncrypt(*record, stamps, keys, error);
        if (!sealed) return std::nullopt;
        info = std::move(*sealed);
    }
    return fmt::format("?svn={}&bundle={}&info={}", kProtocolVersion, stamps.packageName, info);
}

std::string MessageEnvelope::AdvertisingIdOf(const std::optional<std::string>& lookup) {
    if (!lookup) return std::string(kNoAdvertisingInfo);
    if (lookup->empty()) return std::string(kEmptyAdvertisingId);
    return *lookup;
}
