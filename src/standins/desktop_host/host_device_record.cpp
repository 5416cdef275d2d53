#include "standins/desktop_host/host_device_record.h"

#include <random>

#include "engine/platform/preference_store.h"

namespace standins {
namespace {

std::string KeptId(engine::PreferenceStore* store, const char* key, std::string (*make)()) {
    if (store) {
        std::string kept = store->GetString(key);
        if (!kept.empty()) return kept;
    }
    std::string made = make();
    if (store) store->SetString(key, made);
    return made;
}

}  // namespace

std::string RandomHexId(size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (size_t i = 0; i < digits; ++i) id += kHex[digit(source)];
    return id;
}

std::string RandomUuid() {
    return RandomHexId(8) + "-" + RandomHexId(4) + "-" + RandomHexId(4) + "-" + RandomHexId(4) + "-" +
           RandomHexId(12);
}

HostIds HostIds::LoadOrMake(engine::PreferenceStore* store) {
    HostIds ids;
    ids.androidId = KeptId(store, kAndroidIdKey, [] { return RandomHexId(16); });
    ids.advertisingId = KeptId(store, kAdvertisingIdKey, [] { return RandomUuid(); });
    return ids;
}

DeviceInfo MakeDeviceRecord(const HostIds& ids, const std::string& packageName) {
    DeviceInfo record;
    record.h = 1920;
    record.w = 1080;
    record.dpi = 420;
    record.bundle = packageName;
    record.vc = 1;
    record.vn = "1.0.0";
    record.language = "en";
    record.os = "android";
    record.osv = "14";
    record.locale = "en_US";
    record.contype = "wifi";
    record.androidId = ids.androidId;
    record.brand = "Jumble";
    record.model = "Desktop host";
    // A test network's country code: an empty or zero one would be reported as a risk.
    record.mcc = "001";
    record.tz = "UTC";
    record.channel = "desktop";
    record.insteller = "desktop";
    return record;
}

}  // namespace standins
