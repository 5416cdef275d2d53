#include "utils/csv/csv_field.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace KluvUtils::EasyCSV {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A leading "+" is allowed, as in "+5"; from_chars itself only knows "-".
std::string_view NumberBody(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class F>
bool ParseDecimal(std::string_view text, F& out) {
    text = NumberBody(text);
    if (text.empty()) return false;
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" parse, but no table means them: they are not numbers for a cell.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Reads sample values into the scratch object and looks at what the field makes of them.
class Probe {
public:
    Probe(const engine::FieldInfo& field, void* scratch) : field_(field), scratch_(scratch) {}

    bool Read(const Json& json) {
        engine::LoadContext ctx("CSV field " + field_.name);
        field_.read(json, scratch_, ctx);
        return ctx.ErrorCount() == 0;
    }
    Json Write() const {
        Json json;
        engine::SaveContext ctx;
        field_.write(json, scratch_, ctx);
        return json;
    }
    bool RoundTrips(const Json& json) { return Read(json) && Write() == json; }

    // Sample values are wrapped in an array when the field is a list.
    CsvFieldKind WholeKind(bool list, CsvFieldKind asInt, CsvFieldKind asLong) {
        auto sample = [list](Json value) { return list ? Json::array({value}) : value; };
        constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
        constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
        constexpr int64_t kLong = int64_t{1} << 40;
        if (RoundTrips(sample(kIntMax)) && RoundTrips(sample(kIntMin)) && !RoundTrips(sample(kIntMax + 1)))
            return asInt;
        if (RoundTrips(sample(kLong)) && RoundTrips(sample(-kLong))) return asLong;
        return CsvFieldKind::Other;
    }
    CsvFieldKind DecimalKind(bool list, CsvFieldKind asFloat, CsvFieldKind asDouble) {
        auto sample = [list](Json value) { return list ? Json::array({value}) : value; };
        // 2^24 + 1 is the first whole number a float cannot hold.
        if (RoundTrips(sample(16777217.0))) return asDouble;
        if (RoundTrips(sample(0.5))) return asFloat;
        return CsvFieldKind::Other;
    }

private:
    const engine::FieldInfo& field_;
    void* scratch_;
};

CsvFieldKind KindOf(const engine::FieldInfo& field, void* scratch) {
    Probe probe(field, scratch);
    const Json initial = probe.Write();
    if (initial.is_boolean()) return CsvFieldKind::Bool;
    if (initial.is_number_unsigned()) return CsvFieldKind::Other;
    if (initial.is_number_integer()) return probe.WholeKind(false, CsvFieldKind::Int, CsvFieldKind::Long);
    if (initial.is_number_float()) return probe.DecimalKind(false, CsvFieldKind::Float, CsvFieldKind::Double);
    if (initial.is_string()) {
        // Text takes a number as its digits; a named enumeration takes it as its member's name.
        if (!probe.Read(Json(0))) return CsvFieldKind::Other;
        return probe.Write() == Json("0") ? CsvFieldKind::String : CsvFieldKind::Enum;
    }
    if (!initial.is_array()) return CsvFieldKind::Other;
    Json element;
    if (!initial.empty()) {
        element = initial.front();
    } else {
        if (!probe.Read(Json::array({0}))) return CsvFieldKind::Other;
        const Json written = probe.Write();
        if (written.size() != 1) return CsvFieldKind::Other;
        element = written.front();
        if (element == Json("0")) return CsvFieldKind::StringArray;
    }
    if (element.is_string()) return CsvFieldKind::StringArray;
    if (element.is_number_unsigned()) return CsvFieldKind::Other;
    if (element.is_number_integer())
        return probe.WholeKind(true, CsvFieldKind::IntArray, CsvFieldKind::LongArray);
    if (element.is_number_float())
        return probe.DecimalKind(true, CsvFieldKind::FloatArray, CsvFieldKind::DoubleArray);
    return CsvFieldKind::Other;
}

// One cell as the JSON value the field reads; false when the text is no value of that kind.
bool CellJson(CsvFieldKind kind, std::string_view text, Json& json, std::string& failure) {
    auto whole = [&](int64_t min, int64_t max) {
        int64_t value = 0;
        if (!ParseWholeNumber(text, min, max, value)) {
            failure = fmt::format("\"{}\" is not a whole number", text);
            return false;
        }
        json = value;
        return true;
    };
    auto decimal = [&]<class F>(F) {
        F value{};
        if (!ParseDecimal(text, value)) {
            failure = fmt::format("\"{}\" is not a number", text);
            return false;
        }
        json = static_cast<double>(value);
        return true;
    };
    // In a list a part that does not parse counts as 0.
    auto list = [&](auto parse) {
        json = Json::array();
        for (std::string_view part : SplitAtCommas(text)) json.push_back(parse(part));
        return true;
    };
    constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
    switch (kind) {
        case CsvFieldKind::Int:
            return whole(kIntMin, kIntMax);
        case CsvFieldKind::Long:
            return whole(kLongMin, kLongMax);
        case CsvFieldKind::Float:
            return decimal(0.f);
        case CsvFieldKind::Double:
            return decimal(0.0);
        case CsvFieldKind::String:
        case CsvFieldKind::Enum:
            json = std::string(text);
            return true;
        case CsvFieldKind::Bool:
            json = text == "1" || text == "true";
            return true;
        case CsvFieldKind::IntArray:
        case CsvFieldKind::LongArray: {
            const bool isInt = kind == CsvFieldKind::IntArray;
            return list([&](std::string_view part) {
                int64_t value = 0;
                return ParseWholeNumber(part, isInt ? kIntMin : kLongMin, isInt ? kIntMax : kLongMax, value)
                           ? value
                           : 0;
            });
        }
        case CsvFieldKind::FloatArray:
            return list([](std::string_view part) {
                float value = 0;
                return ParseDecimal(part, value) ? static_cast<double>(value) : 0.0;
            });
        case CsvFieldKind::DoubleArray:
            return list([](std::string_view part) {
                double value = 0;
                return ParseDecimal(part, value) ? value : 0.0;
            });
        case CsvFieldKind::StringArray:
            return list([](std::string_view part) { return std::string(part); });
        case CsvFieldKind::Other:
            break;
    }
    return false;
}

void AppendText(const Json& value, bool asFloat, std::string& out) {
    if (value.is_string())
        out += value.get<std::string>();
    else if (value.is_boolean())
        out += value.get<bool>() ? "true" : "false";
    else if (value.is_number_unsigned())
        out += std::to_string(value.get<uint64_t>());
    else if (value.is_number_integer())
        out += std::to_string(value.get<int64_t>());
    else if (value.is_number_float())
        out += asFloat ? fmt::format("{}", value.get<float>()) : fmt::format("{}", value.get<double>());
}

}  // namespace

bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    text = NumberBody(text);
    if (text.empty()) return false;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool IsExportKind(CsvFieldKind kind) {
    switch (kind) {
        case CsvFieldKind::Int:
        case CsvFieldKind::Long:
        case CsvFieldKind::Float:
        case CsvFieldKind::String:
        case CsvFieldKind::IntArray:
        case CsvFieldKind::LongArray:
        case CsvFieldKind::FloatArray:
        case CsvFieldKind::StringArray:
            return true;
        default:
            return false;
    }
}

std::string_view CsvTypeName(CsvFieldKind kind) {
    switch (kind) {
        case CsvFieldKind::Int:
            return "int";
        case CsvFieldKind::Long:
            return "long";
        case CsvFieldKind::Float:
            return "float";
        case CsvFieldKind::Double:
            return "double";
        case CsvFieldKind::String:
            return "string";
        case CsvFieldKind::Bool:
            return "bool";
        case CsvFieldKind::Enum:
            return "enum";
        case CsvFieldKind::IntArray:
            return "int[]";
        case CsvFieldKind::LongArray:
            return "long[]";
        case CsvFieldKind::FloatArray:
            return "float[]";
        case CsvFieldKind::DoubleArray:
            return "double[]";
        case CsvFieldKind::StringArray:
            return "string[]";
        case CsvFieldKind::Other:
            break;
    }
    return "object";
}

std::vector<CsvField> DescribeCsvFields(const engine::TypeInfoBase& type, void* scratch) {
    std::vector<CsvField> fields;
    fields.reserve(type.Fields().size());
    for (const engine::FieldInfo& info : type.Fields()) fields.push_back({info, KindOf(info, scratch)});
    return fields;
}

CellConversion ConvertCell(const CsvField& field, void* record, std::string_view text, std::string& failure,
                           std::string_view where) {
    if (field.kind == CsvFieldKind::Other) return CellConversion::Unhandled;
    Json json;
    if (!CellJson(field.kind, text, json, failure)) return CellConversion::Failed;
    engine::LoadContext ctx{std::string(where)};
    field.info.read(json, record, ctx);
    if (ctx.ErrorCount() == 0) return CellConversion::Converted;
    failure = fmt::format("\"{}\" is not accepted", text);
    return CellConversion::Failed;
}

bool CellText(const CsvField& field, const void* record, std::string& text) {
    Json json;
    engine::SaveContext ctx;
    field.info.write(json, record, ctx);
    text.clear();
    if (json.is_null()) return false;
    const bool asFloat = field.kind == CsvFieldKind::Float || field.kind == CsvFieldKind::FloatArray;
    if (!json.is_array()) {
        AppendText(json, asFloat, text);
        return true;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        if (i > 0) text += ',';
        AppendText(json[i], asFloat, text);
    }
    return true;
}

}  // namespace KluvUtils::EasyCSV
