#pragma once
// JSON as people read it: a value that fits on one short line stays on it, anything longer opens
// one member or element a line.
#include <nlohmann/json.hpp>
#include <string>

namespace level_rows {

std::string ToText(const nlohmann::ordered_json& value);

}  // namespace level_rows
