#pragma once
// Colours as eight hexadecimal digits, red, green, blue and alpha ("FF0000FF").
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace KluvUtils {

class ColorExtend {
public:
    /// Each channel (clamped to 0..1) times 255 to the nearest whole number, as two upper-case digits.
    static std::string ToHex(const glm::vec4& colour);
    /// "#" signs are dropped and a text shorter than eight characters is filled up with "F", so
    /// six digits give an opaque colour; characters after the eighth are ignored. A text with any
    /// other character among its eight gives opaque white and a warning.
    static glm::vec4 FromHex(std::string_view text);
    /// The same, false (leaving `colour` as it is) when the text is not hexadecimal.
    static bool TryFromHex(std::string_view text, glm::vec4& colour);
};

}  // namespace KluvUtils
