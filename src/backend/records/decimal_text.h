#pragma once
// Numbers the backend sends as text. They are read the same whatever the device's language: "."
// is always the decimal separator, and a text that is not wholly a number gives nothing.
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<double> ParseDecimalText(std::string_view text);
std::optional<int64_t> ParseWholeText(std::string_view text);
