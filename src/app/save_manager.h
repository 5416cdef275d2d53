#pragma once
// The one place through which every data owner writes and reads its saved record: the JSON of the
// record's described fields in the preference store, under the owner's key joined to the record's
// type name ("GAME" + "DataSave" is "GAMEDataSave").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"
#include "utils/singleton.h"
#include "utils/type_name.h"

class SaveManager : public KluvUtils::Singleton<SaveManager> {
public:
    /// Stores the record's JSON under the owner's key, replacing what was there. The store writes it
    /// to the device with its next commit.
    template <class T>
    void Save(std::string_view key, const T& record) {
        WriteText(PreferenceKey<T>(key), SaveAsJson(record));
    }

    /// Replaces `record` with the stored one and gives true. A key never written (or holding the
    /// empty text) leaves `record` as it is and gives false. A stored text that is not a valid
    /// record also leaves `record`, is logged and is kept aside under "<key>.damaged-<unix ms>" so
    /// that nothing the player had is thrown away.
    template <class T>
    bool Load(std::string_view key, T& record) {
        const std::string preferenceKey = PreferenceKey<T>(key);
        return Parse(ReadText(preferenceKey), record, preferenceKey);
    }

    /// True when the text stored for the record is not empty.
    template <class T>
    bool HasSave(std::string_view key) const {
        return !ReadText(PreferenceKey<T>(key)).empty();
    }

    template <class T>
    std::string SaveAsJson(const T& record) const {
        return engine::ToJson(record).dump();
    }

    /// As Load, from a given text; the key is not used and nothing is stored or kept aside.
    template <class T>
    bool LoadFromJson(std::string_view key, T& record, std::string_view json) {
        (void)key;
        return Parse(std::string(json), record, {});
    }

    /// Both wipe every value of the preference store, not only the saved records.
    void DeleteAll();
    void Init() { DeleteAll(); }

    /// Milliseconds since 1970-01-01 00:00 counted on the local clock (no time-zone conversion).
    static int64_t GetTimeStamp();
    static int64_t GetTimeStampOffsetNow(int64_t stamp) { return GetTimeStamp() - stamp; }

    template <class T>
    static std::string PreferenceKey(std::string_view key) {
        return std::string(key) + KluvUtils::TypeNameOf<T>();
    }

private:
    template <class T>
    bool Parse(const std::string& text, T& record, const std::string& preferenceKey) {
        if (text.empty()) return false;
        T fresh{};
        std::string why;
        std::optional<nlohmann::ordered_json> json = Prepare(text, engine::ToJson(fresh), &why);
        if (json && engine::FromJson(*json, fresh, &why, preferenceKey)) {
            record = std::move(fresh);
            return true;
        }
        Reject(preferenceKey, text, why);
        return false;
    }

    // The stored object with the fields the record no longer has taken out, or nothing (and why)
    // when the text is not JSON, not an object, too deeply nested or holds a number the record's
    // fields cannot take. `shape` is the JSON of a default record.
    static std::optional<nlohmann::ordered_json> Prepare(const std::string& text,
                                                         const nlohmann::ordered_json& shape,
                                                         std::string* why);
    static void Reject(const std::string& preferenceKey, const std::string& text, const std::string& why);
    static std::string ReadText(const std::string& preferenceKey);
    static void WriteText(const std::string& preferenceKey, const std::string& text);
};
