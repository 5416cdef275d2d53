#include "standins/desktop_host/host_device_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"

namespace standins {
namespace {

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsHexId(std::string_view id) { return id.size() == 16 && IsHex(id); }

bool IsUuid(std::string_view id) {
    if (id.size() != 36) return false;
    for (size_t at : {8, 13, 18, 23})
        if (id[at] != '-') return false;
    return IsHex(id.substr(0, 8)) && IsHex(id.substr(9, 4)) && IsHex(id.substr(14, 4)) &&
           IsHex(id.substr(19, 4)) && IsHex(id.substr(24));
}

// The host made every kept id itself, so one of another form was damaged in the store: it is
// made again like a missing one. The id travels in the device record to the backend, which
// must never see bytes it cannot read.
std::string KeptId(engine::PreferenceStore* store, const char* key, std::string (*make)(),
                   bool (*wellFormed)(std::string_view)) {
    if (store) {
        std::string kept = store->GetString(key);
        if (wellFormed(kept)) return kept;
        if (!kept.empty() || store->HasKey(key))
            engine::Problems::Report(
                fmt::format("The desktop host's kept id {} is damaged; a new one is made", key));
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
    ids.androidId = KeptId(store, kAndroidIdKey, [] { return RandomHexId(16); }, IsHexId);
    ids.advertisingId = KeptId(store, kAdvertisingIdKey, [] { return RandomUuid(); }, IsUuid);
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
