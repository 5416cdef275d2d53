#pragma once
// Enumerations of the effect components, read from data by name ("world", "cone") as well as by
// number, so a hand-written effect says what it means.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace engine::fx_detail {

using EnumNames = std::initializer_list<std::string_view>;

template <class E>
void ReadNamedEnum(const nlohmann::ordered_json& json, E& value, LoadContext& ctx, EnumNames names) {
    if (json.is_number_integer()) {
        auto number = json.get<int64_t>();
        if (number >= 0 && number < static_cast<int64_t>(names.size()))
            return void(value = static_cast<E>(number));
        return ctx.Error("number out of range");
    }
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        int index = 0;
        for (std::string_view name : names) {
            if (name == text) return void(value = static_cast<E>(index));
            ++index;
        }
    }
    std::string known;
    for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    ctx.Error("expected one of: " + known);
}

template <class E>
void WriteNamedEnum(nlohmann::ordered_json& json, const E& value, EnumNames names) {
    auto index = static_cast<size_t>(value);
    json = index < names.size() ? nlohmann::ordered_json(std::string(names.begin()[index]))
                                : nlohmann::ordered_json(static_cast<int64_t>(index));
}

}  // namespace engine::fx_detail

/// Declares the codec of an effect enumeration with its names, in the enum's order; use at
/// namespace engine scope.
#define TJ_FX_ENUM_CODEC(E, ...)                                                           \
    template <>                                                                            \
    struct FieldCodec<E> {                                                                 \
        static void Read(const nlohmann::ordered_json& json, E& value, LoadContext& ctx) { \
            fx_detail::ReadNamedEnum(json, value, ctx, {__VA_ARGS__});                     \
        }                                                                                  \
        static void Write(nlohmann::ordered_json& json, const E& value, SaveContext&) {    \
            fx_detail::WriteNamedEnum(json, value, {__VA_ARGS__});                         \
        }                                                                                  \
        static void Copy(const E& from, E& to, CloneContext&) { to = from; }               \
    }
