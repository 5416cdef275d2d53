/*
 * Prunes a parsed answer in place until it holds only what a record can take, before the engine's
 * reader sees it. ReadJson calls Clean with the record's shape, a sample JSON in which numbers
 * stand for the largest value a field can hold. Clean walks both trees together, asks Accepts
 * about each value that is known and not null, and gathers the paths of refused ones, which
 * ReportMistyped then logs. Dump serves the other direction, turning a record's JSON into text.
 */
#include "backend/records/wire_json.h"

#include <cmath>

#include "engine/platform/log.h"

namespace wire {
namespace {

// A fraction number goes into a whole-number field only when it is whole and in range; outside
// the range the conversion would be undefined.
bool FitsWhole(const Json& value, const Json& shape) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= shape.get<uint64_t>();
    // The parser stores non-negative whole numbers as unsigned, so a parsed value here is negative
    // and just the lower bound matters. For int32_t the shape is 2147483647, giving -2147483648 as
    // the lowest.
    if (value.is_number_integer()) return value.get<int64_t>() >= -shape.get<int64_t>() - 1;
    const double number = value.get<double>();
    const double limit = shape.get<double>();
    // The upper bound is strict because the largest int64_t rounds up to 2^63 as a double; `<=`
    // would let 2^63 itself through. For int32_t, 7.0 passes, 7.5 and 2147483648.0 do not.
    return std::isfinite(number) && std::trunc(number) == number && number >= -limit - 1 &&
           number < limit + 1;
}

bool Accepts(const Json& value, const Json& shape) {
    switch (shape.type()) {
        case Json::value_t::string:
            return value.is_string() || value.is_number() || value.is_boolean();
        case Json::value_t::boolean:
            return value.is_boolean() || value.is_number_integer();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return value.is_number() && FitsWhole(value, shape);
        case Json::value_t::number_float:
            // A double beyond the field's range is refused: 1e39 is finite but exceeds the largest
            // float.
            return value.is_number() && std::isfinite(value.get<double>()) &&
                   std::fabs(value.get<double>()) <= shape.get<double>();
        case Json::value_t::object:
            return value.is_object();
        case Json::value_t::array:
            return value.is_array();
        default:
            return false;
    }
}

std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "/" + key;
}

}  // namespace

void Clean(Json& json, const Json& shape, const std::string& where, std::vector<std::string>& mistyped) {
    if (json.is_object() && shape.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            auto known = shape.find(it.key());
            // Null counts as absent, so it is dropped without being reported.
            if (known == shape.end() || it.value().is_null()) {
                it = json.erase(it);
                continue;
            }
            // Copied out before any erase, which would destroy the key it is built from.
            const std::string place = Join(where, it.key());
            if (!Accepts(it.value(), *known)) {
                mistyped.push_back(place);
                it = json.erase(it);
                continue;
            }
            // Plain values match neither branch of Clean and come back unchanged.
            Clean(it.value(), *known, place, mistyped);
            ++it;
        }
    } else if (json.is_array() && shape.is_array() && !shape.empty()) {
        const Json& element = shape[0];
        // Counts positions as the server sent them, advancing past erased elements too: in [5,
        // null, "x"] read as integers, "x" is reported at 2 although 5 alone remains.
        size_t index = 0;
        for (auto it = json.begin(); it != json.end(); ++index) {
            if (it->is_null()) {
                it = json.erase(it);
                continue;
            }
            const std::string place = Join(where, std::to_string(index));
            if (!Accepts(*it, element)) {
                mistyped.push_back(place);
                it = json.erase(it);
                continue;
            }
            Clean(*it, element, place, mistyped);
            ++it;
        }
    }
}

// The default error handler would throw on invalid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void ReportMistyped(std::string_view record, const std::vector<std::string>& mistyped) {
    // Only the places are logged: the values may be a token or payee data.
    std::string places;
    for (auto& place : mistyped) places += (places.empty() ? "" : ", ") + place;
    engine::Log::Warn("{} answer has values of the wrong type, left at their initial values: {}", record,
                      places);
}

}  // namespace wire
