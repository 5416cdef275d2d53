#include "utils/color_extend.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/log.h"
#include "utils/math_tool.h"

namespace KluvUtils {

namespace {

unsigned Channel(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<unsigned>(MathTool::RoundToEven(std::clamp(value, 0.f, 1.f) * 255.0));
}

}  // namespace

std::string ColorExtend::ToHex(const glm::vec4& colour) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(colour.r), Channel(colour.g), Channel(colour.b),
                       Channel(colour.a));
}

bool ColorExtend::TryFromHex(std::string_view text, glm::vec4& colour) {
    std::string digits;
    digits.reserve(8);
    for (char c : text) {
        if (c == '#') continue;
        digits += c;
        if (digits.size() == 8) break;
    }
    digits.resize(8, 'F');
    glm::vec4 parsed;
    for (int i = 0; i < 4; ++i) {
        const char* begin = digits.data() + i * 2;
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(begin, begin + 2, byte, 16);
        // from_chars takes a sign; a colour digit pair never has one.
        if (ec != std::errc() || end != begin + 2 || *begin == '-' || *begin == '+') return false;
        parsed[i] = static_cast<float>(byte) / 255.f;
    }
    colour = parsed;
    return true;
}

glm::vec4 ColorExtend::FromHex(std::string_view text) {
    glm::vec4 colour(1.f);
    if (!TryFromHex(text, colour)) engine::Log::Warn("Not a hexadecimal colour: \"{}\"", text);
    return colour;
}

}  // namespace KluvUtils
