#pragma once
// The languages the game is translated into. Files and the saved choice name them by these member
// names, letter for letter.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace KluvUtils::I18n {

enum class LanguageCode { EN, ZH, TW, RU, ES, PT, FR, DE, JP, KO, ID, TH, AR, MA, PH };

inline constexpr std::array<LanguageCode, 15> kAllLanguages = {
    LanguageCode::EN, LanguageCode::ZH, LanguageCode::TW, LanguageCode::RU, LanguageCode::ES,
    LanguageCode::PT, LanguageCode::FR, LanguageCode::DE, LanguageCode::JP, LanguageCode::KO,
    LanguageCode::ID, LanguageCode::TH, LanguageCode::AR, LanguageCode::MA, LanguageCode::PH};

/// "EN", "ZH", ...; empty for a value outside the enumeration.
std::string_view LanguageName(LanguageCode code);
/// The member of exactly that name (case matters); none for anything else.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

}  // namespace KluvUtils::I18n

namespace engine {

// Stored by name ("FR") so that settings files read as they are meant; a number is accepted too.
template <>
struct FieldCodec<KluvUtils::I18n::LanguageCode, void> {
    using Code = KluvUtils::I18n::LanguageCode;
    static void Read(const nlohmann::ordered_json& json, Code& value, LoadContext& ctx) {
        if (json.is_string()) {
            if (auto code = KluvUtils::I18n::ParseLanguageCode(json.get<std::string>()))
                return void(value = *code);
            return ctx.Error("expected a language code such as \"EN\"");
        }
        if (json.is_number_integer()) {
            const auto number = json.get<int64_t>();
            if (number >= 0 && number < static_cast<int64_t>(KluvUtils::I18n::kAllLanguages.size()))
                return void(value = static_cast<Code>(number));
        }
        ctx.Error("expected a language code such as \"EN\"");
    }
    static void Write(nlohmann::ordered_json& json, const Code& value, SaveContext&) {
        json = std::string(KluvUtils::I18n::LanguageName(value));
    }
    static void Copy(const Code& from, Code& to, CloneContext&) { to = from; }
};

}  // namespace engine
