#include "utils/csv/csv_enum.h"

#include <fmt/format.h>

#include <algorithm>

#include "utils/csv/csv_field.h"

namespace KluvUtils::EasyCSV {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

int64_t FromNumber(int64_t number, std::span<const std::string_view> names, engine::LoadContext& ctx) {
    if (number >= 0 && number < static_cast<int64_t>(names.size())) return number;
    ctx.Error(fmt::format("{} is no member number", number));
    return -1;
}

}  // namespace

int64_t ReadEnumMember(const nlohmann::ordered_json& json, std::span<const std::string_view> names,
                       engine::LoadContext& ctx) {
    if (json.is_number_integer()) return FromNumber(json.get<int64_t>(), names, ctx);
    if (!json.is_string()) {
        ctx.Error("expected a member name or number");
        return -1;
    }
    const std::string text = json.get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int64_t>(i);
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualIgnoringCase(names[i], text)) return static_cast<int64_t>(i);
    int64_t number = 0;
    if (ParseWholeNumber(text, INT64_MIN, INT64_MAX, number)) return FromNumber(number, names, ctx);
    ctx.Error(fmt::format("\"{}\" is no member name; the first member is taken", text));
    return names.empty() ? -1 : 0;
}

nlohmann::ordered_json WriteEnumMember(int64_t number, std::span<const std::string_view> names) {
    if (number >= 0 && number < static_cast<int64_t>(names.size()))
        return std::string(names[static_cast<size_t>(number)]);
    return number;
}

}  // namespace KluvUtils::EasyCSV
