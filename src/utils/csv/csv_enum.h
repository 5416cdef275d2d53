#pragma once
// Enumerations that tables and saved records name by their members ("Cost", "video") as well as
// by number. Plain enumerations stay numbers only: C++ cannot list an enumeration's names.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace KluvUtils::EasyCSV {

/// A member name matches exactly or ignoring case; a whole-number text is read as the number.
/// A number that is no member keeps the value; any other text selects member 0. Both are
/// reported through `ctx`. Gives the member number to store, or -1 to keep the value.
int64_t ReadEnumMember(const nlohmann::ordered_json& json, std::span<const std::string_view> names,
                       engine::LoadContext& ctx);
/// A member's name, or its number when it has none.
nlohmann::ordered_json WriteEnumMember(int64_t number, std::span<const std::string_view> names);

}  // namespace KluvUtils::EasyCSV

/// Declares the member names of an enumeration whose members run 0, 1, 2... in the given order,
/// for tables and saved records. Use at global scope, after the enumeration.
#define KLUV_NAMED_ENUM(E, ...)                                                                    \
    template <>                                                                                    \
    struct engine::FieldCodec<E> {                                                                 \
        static std::span<const std::string_view> Names() {                                         \
            static constexpr std::string_view names[] = {__VA_ARGS__};                             \
            return names;                                                                          \
        }                                                                                          \
        static void Read(const nlohmann::ordered_json& json, E& value, engine::LoadContext& ctx) { \
            const int64_t member = KluvUtils::EasyCSV::ReadEnumMember(json, Names(), ctx);         \
            if (member >= 0) value = static_cast<E>(member);                                       \
        }                                                                                          \
        static void Write(nlohmann::ordered_json& json, const E& value, engine::SaveContext&) {    \
            json = KluvUtils::EasyCSV::WriteEnumMember(static_cast<int64_t>(value), Names());      \
        }                                                                                          \
        static void Copy(const E& from, E& to, engine::CloneContext&) { to = from; }               \
    }
