#pragma once
// The device the desktop host pretends to be. Nothing is read from the real machine: the ids are
// random, made once and kept in the preference store, and every other value is fixed.
#include <string>

#include "backend/records/device_info.h"

namespace engine {
class PreferenceStore;
}

namespace standins {

struct HostIds {
    std::string androidId;
    std::string advertisingId;

    static constexpr const char* kAndroidIdKey = "desktop_host_android_id";
    static constexpr const char* kAdvertisingIdKey = "desktop_host_advertising_id";

    /// The ids kept in the store, made (and stored) when missing. Without a store they last for
    /// the run only.
    static HostIds LoadOrMake(engine::PreferenceStore* store);
};

/// 16 lower-case hexadecimal digits, as an Android id looks.
std::string RandomHexId(size_t digits);
/// 8-4-4-4-12 hexadecimal digits, as an advertising id looks.
std::string RandomUuid();

DeviceInfo MakeDeviceRecord(const HostIds& ids, const std::string& packageName);

}  // namespace standins
