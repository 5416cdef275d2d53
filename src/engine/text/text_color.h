#pragma once
// The colour of text, its outline and its shadow, with straight (not premultiplied) alpha.
#include <optional>
#include <string_view>

namespace engine {

struct TextColor {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    /// "#RRGGBB", "#RRGGBBAA" (either case) or a plain colour name ("red", "white", "orange", ...).
    /// Anything else, "#RGB" included, gives nothing.
    static std::optional<TextColor> Parse(std::string_view text);
    static constexpr TextColor FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    friend bool operator==(const TextColor&, const TextColor&) = default;
};

}  // namespace engine
