#pragma once
// Enumerations read from data by name ("sliced", "world", "upper-left") as well as by number, so
// that a hand-written scene says what it means.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/field_codec.h"

namespace engine {

/// Specialise FieldCodec<E> by deriving from this with a table of the names, in the enum's order.
template <class E>
struct NamedEnumCodec {
    using Names = std::initializer_list<std::string_view>;

    static void Read(const nlohmann::ordered_json& json, E& value, LoadContext& ctx, Names names) {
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
    static void Write(nlohmann::ordered_json& json, const E& value, Names names) {
        auto index = static_cast<size_t>(value);
        json = index < names.size() ? nlohmann::ordered_json(std::string(names.begin()[index]))
                                    : nlohmann::ordered_json(static_cast<int64_t>(index));
    }
};

}  // namespace engine

/// Declares the codec of an enumeration with its names; use at namespace engine scope.
#define TJ_NAMED_ENUM_CODEC(E, ...)                                                        \
    template <>                                                                            \
    struct FieldCodec<E> {                                                                 \
        static void Read(const nlohmann::ordered_json& json, E& value, LoadContext& ctx) { \
            NamedEnumCodec<E>::Read(json, value, ctx, {__VA_ARGS__});                      \
        }                                                                                  \
        static void Write(nlohmann::ordered_json& json, const E& value, SaveContext&) {    \
            NamedEnumCodec<E>::Write(json, value, {__VA_ARGS__});                          \
        }                                                                                  \
        static void Copy(const E& from, E& to, CloneContext&) { to = from; }               \
    }
