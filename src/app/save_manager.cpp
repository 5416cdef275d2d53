#include "app/save_manager.h"

#include <cmath>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "utils/time_stamp.h"

namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any record; a text nested past it is not one of ours.
constexpr int kMaxDepth = 64;

engine::PreferenceStore* Store() {
    return engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
}

// A fraction number read into a whole-number field must fit it, or the conversion is undefined;
// where the record's shape is unknown (inside a list that is empty by default) the same is asked.
bool FitsField(const Json& value, const Json* shape) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) return false;
    if (shape && shape->is_number_float()) return true;
    return number > -2147483649.0 && number < 2147483648.0;
}

// Takes out keys the record does not describe (an object shape with no fields, such as an empty
// map, is data rather than a record, so its keys stay) and checks numbers against the shape.
bool Clean(Json& value, const Json* shape, int depth, std::string* why) {
    if (depth > kMaxDepth) {
        *why = "nested too deeply";
        return false;
    }
    if (value.is_number_float() && !FitsField(value, shape)) {
        *why = "number out of range: " + value.dump();
        return false;
    }
    if (value.is_object()) {
        const bool filter = shape && shape->is_object() && !shape->empty();
        for (auto it = value.begin(); it != value.end();) {
            const Json* inner = nullptr;
            if (shape && shape->is_object()) {
                auto found = shape->find(it.key());
                if (found != shape->end()) inner = &*found;
            }
            if (filter && !inner) {
                it = value.erase(it);
                continue;
            }
            if (!Clean(it.value(), inner, depth + 1, why)) return false;
            ++it;
        }
    } else if (value.is_array()) {
        const Json* inner = shape && shape->is_array() && !shape->empty() ? &(*shape)[0] : nullptr;
        for (Json& element : value)
            if (!Clean(element, inner, depth + 1, why)) return false;
    }
    return true;
}

}  // namespace

std::optional<Json> SaveManager::Prepare(const std::string& text, const Json& shape, std::string* why) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        *why = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        *why = "not a JSON object";
        return std::nullopt;
    }
    if (!Clean(json, &shape, 0, why)) return std::nullopt;
    return json;
}

void SaveManager::Reject(const std::string& preferenceKey, const std::string& text, const std::string& why) {
    if (preferenceKey.empty()) {
        engine::Log::Warn("Saved record text is not valid ({}); defaults kept", why);
        return;
    }
    std::string aside;
    if (engine::PreferenceStore* store = Store()) {
        aside = preferenceKey + ".damaged-" + std::to_string(engine::Engine::Current().GetClock().UnixMs());
        store->SetString(aside, text);
    }
    engine::Log::Warn("Saved record {} is not valid ({}); defaults kept, the text is kept under {}",
                      preferenceKey, why, aside.empty() ? std::string("nothing") : aside);
}

std::string SaveManager::ReadText(const std::string& preferenceKey) {
    engine::PreferenceStore* store = Store();
    return store ? store->GetString(preferenceKey) : std::string();
}

void SaveManager::WriteText(const std::string& preferenceKey, const std::string& text) {
    if (engine::PreferenceStore* store = Store())
        store->SetString(preferenceKey, text);
    else
        engine::Log::Error("No preference store: record {} not saved", preferenceKey);
}

void SaveManager::DeleteAll() {
    if (engine::PreferenceStore* store = Store()) store->DeleteAll();
}

int64_t SaveManager::GetTimeStamp() { return KluvUtils::TimeStamp::Now(); }
