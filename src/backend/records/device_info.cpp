#include "backend/records/device_info.h"

#include "backend/records/wire_json.h"
// Registering a type needs the whole Component type, even for records.
#include "engine/scene/component.h"

namespace {

// Unknown keys are not an error here: the native layer may send more than the servers read.
bool ReadKnownFields(const nlohmann::ordered_json& json, DeviceInfo& record, std::string* error) {
    const engine::TypeInfoBase& type = engine::TypeRegistry::Get<DeviceInfo>();
    engine::LoadContext context("device record");
    for (const engine::FieldInfo& field : type.Fields()) {
        auto it = json.find(field.name);
        if (it == json.end()) continue;
        context.Push(field.name);
        field.read(*it, &record, context);
        context.Pop();
        if (context.ErrorCount()) {
            if (error) *error = "the device record's \"" + field.name + "\" has a value of the wrong kind";
            return false;
        }
    }
    return true;
}

}  // namespace

void DeviceInfo::Describe(engine::TypeInfo<DeviceInfo>& type) {
    type.Field("h", &DeviceInfo::h)
        .Field("w", &DeviceInfo::w)
        .Field("dpi", &DeviceInfo::dpi)
        .Field("bundle", &DeviceInfo::bundle)
        .Field("vc", &DeviceInfo::vc)
        .Field("vn", &DeviceInfo::vn)
        .Field("language", &DeviceInfo::language)
        .Field("os", &DeviceInfo::os)
        .Field("osv", &DeviceInfo::osv)
        .Field("locale", &DeviceInfo::locale)
        .Field("contype", &DeviceInfo::contype)
        .Field("androidId", &DeviceInfo::androidId)
        .Field("brand", &DeviceInfo::brand)
        .Field("vendor", &DeviceInfo::vendor)
        .Field("model", &DeviceInfo::model)
        .Field("mac", &DeviceInfo::mac)
        .Field("adb", &DeviceInfo::adb)
        .Field("root", &DeviceInfo::root)
        .Field("vpn", &DeviceInfo::vpn)
        .Field("mcc", &DeviceInfo::mcc)
        .Field("tz", &DeviceInfo::tz)
        .Field("ifa", &DeviceInfo::ifa)
        .Field("st", &DeviceInfo::st)
        .Field("ts", &DeviceInfo::ts)
        .Field("referrer", &DeviceInfo::referrer)
        .Field("emulator", &DeviceInfo::emulator)
        .Field("channel", &DeviceInfo::channel)
        .Field("userSrc", &DeviceInfo::userSrc)
        .Field("ue", &DeviceInfo::ue)
        .Field("tedid", &DeviceInfo::tedid)
        .Field("smdid", &DeviceInfo::smdid)
        .Field("vs", &DeviceInfo::vs)
        .Field("imei", &DeviceInfo::imei)
        .Field("imeimd5", &DeviceInfo::imeimd5)
        .Field("a11y", &DeviceInfo::a11y)
        .Field("insteller", &DeviceInfo::insteller)
        .Field("op", &DeviceInfo::op);
}

std::optional<DeviceInfo> DeviceInfo::Parse(std::string_view json, std::string* error) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "the device record is not a JSON object";
        return std::nullopt;
    }
    DeviceInfo record;
    if (!ReadKnownFields(parsed, record, error)) return std::nullopt;
    return record;
}

// Bytes that are not UTF-8 in any field (a damaged store, an odd device name) become U+FFFD
// rather than stopping the record from being written at all.
std::string DeviceInfo::ToJsonText() const { return wire::Dump(engine::ToJson(*this)); }

void URLInfoData::Describe(engine::TypeInfo<URLInfoData>& type) {
    type.Field("h", &URLInfoData::h)
        .Field("w", &URLInfoData::w)
        .Field("dpi", &URLInfoData::dpi)
        .Field("bundle", &URLInfoData::bundle)
        .Field("vc", &URLInfoData::vc)
        .Field("vn", &URLInfoData::vn)
        .Field("cid", &URLInfoData::cid)
        .Field("language", &URLInfoData::language)
        .Field("os", &URLInfoData::os)
        .Field("osv", &URLInfoData::osv)
        .Field("op", &URLInfoData::op)
        .Field("locale", &URLInfoData::locale)
        .Field("contype", &URLInfoData::contype)
        .Field("ts", &URLInfoData::ts)
        .Field("androidid", &URLInfoData::androidid)
        .Field("brand", &URLInfoData::brand)
        .Field("vendor", &URLInfoData::vendor)
        .Field("model", &URLInfoData::model)
        .Field("imei", &URLInfoData::imei)
        .Field("imeimd5", &URLInfoData::imeimd5)
        .Field("mac", &URLInfoData::mac)
        .Field("adb", &URLInfoData::adb)
        .Field("root", &URLInfoData::root)
        .Field("a11y", &URLInfoData::a11y)
        .Field("vpn", &URLInfoData::vpn)
        .Field("mcc", &URLInfoData::mcc)
        .Field("vs", &URLInfoData::vs)
        .Field("referrer", &URLInfoData::referrer)
        .Field("ifa", &URLInfoData::ifa)
        .Field("insteller", &URLInfoData::insteller)
        .Field("st", &URLInfoData::st)
        .Field("tz", &URLInfoData::tz);
}
