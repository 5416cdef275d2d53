#pragma once
// Backend records travel as JSON of their described fields: every field is written, in the order it
// is described; reading keeps what the record knows, drops what it does not, and leaves the fields of
// absent, null or wrongly typed values at their initial values.
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"  // TypeInfo needs the whole Component
#include "engine/scene/type_info.h"

namespace wire {

using Json = nlohmann::ordered_json;

/// What a read found. A text that is not a JSON object leaves the record untouched.
struct ReadResult {
    bool parsed = false;
    std::string error;
    /// Places ("data/udCoin") whose values had the wrong type or did not fit and were left out.
    std::vector<std::string> mistyped;
    explicit operator bool() const { return parsed; }
};

template <class M>
Json ShapeOf();

// The shape of each field of T: which JSON kind it takes and, for numbers, the largest value.
template <class T>
std::vector<std::pair<std::string, Json (*)()>>& ShapeFields() {
    static std::vector<std::pair<std::string, Json (*)()>> fields;
    return fields;
}

/// Describes a record's fields once for the engine and, beside it, the shape reading checks
/// values against (the engine's own reader takes an unknown key for a fault; an answer may carry
/// keys we do not know).
template <class T>
class Fields {
public:
    explicit Fields(engine::TypeInfo<T>& type) : type_(type) { ShapeFields<T>().clear(); }

    template <class B>
    Fields& Base() {
        type_.template Base<B>();
        auto& own = ShapeFields<T>();
        const auto& base = ShapeFields<B>();
        own.insert(own.begin(), base.begin(), base.end());
        return *this;
    }

    template <class M>
    Fields& Field(std::string name, M T::* member) {
        type_.Field(name, member);
        ShapeFields<T>().emplace_back(std::move(name), &ShapeOf<M>);
        return *this;
    }

private:
    engine::TypeInfo<T>& type_;
};

template <class M>
struct ShapeMaker {
    static Json Make() {
        if constexpr (std::is_same_v<M, bool>) {
            return Json(false);
        } else if constexpr (std::is_arithmetic_v<M>) {
            return Json(std::numeric_limits<M>::max());
        } else if constexpr (std::is_same_v<M, std::string>) {
            return Json("");
        } else {
            static_assert(engine::Described<M>,
                          "a backend record field must be a value, text, list or record");
            engine::TypeRegistry::Get<M>();  // runs Describe, which fills the shape list
            Json shape = Json::object();
            for (auto& [name, make] : ShapeFields<M>()) shape[name] = make();
            return shape;
        }
    }
};

template <class U>
struct ShapeMaker<std::vector<U>> {
    static Json Make() { return Json::array({ShapeMaker<U>::Make()}); }
};

template <class M>
Json ShapeOf() {
    return ShapeMaker<M>::Make();
}

/// Removes from `json` what `shape` does not know or cannot hold, naming the mistyped places.
void Clean(Json& json, const Json& shape, const std::string& where, std::vector<std::string>& mistyped);
/// Compact text; a text field that is not valid UTF-8 is written with replacement characters.
std::string Dump(const Json& json);
void ReportMistyped(std::string_view record, const std::vector<std::string>& mistyped);

template <class T>
std::string Write(const T& record) {
    return Dump(engine::ToJson(record));
}

template <class T>
ReadResult ReadJson(Json json, T& record) {
    ReadResult result;
    if (!json.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    static const Json shape = ShapeOf<T>();
    Clean(json, shape, {}, result.mistyped);
    T fresh{};
    engine::FromJson(json, fresh, &result.error);
    record = std::move(fresh);
    result.parsed = true;
    if (!result.mistyped.empty()) ReportMistyped(engine::TypeRegistry::Get<T>().Name(), result.mistyped);
    return result;
}

template <class T>
ReadResult Read(std::string_view text, T& record) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        ReadResult result;
        result.error = "not JSON";
        return result;
    }
    return ReadJson(std::move(json), record);
}

}  // namespace wire
