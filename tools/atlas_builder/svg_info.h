#pragma once
// What the atlas builder needs from an SVG's root element: its size and the two data- attributes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace atlas {

struct SvgInfo {
    /// The document's own size in CSS pixels (from width/height, else from the viewBox).
    double width = 0;
    double height = 0;
    /// Size of the viewBox, when there is one; slice borders are given in its units.
    std::optional<std::array<double, 2>> view_box_size;
    /// 0..1 from the bottom-left corner.
    std::array<double, 2> pivot{0.5, 0.5};
    /// Left, bottom, right, top in user units.
    std::array<double, 4> slice{0, 0, 0, 0};
};

/// Reads the root <svg> element of `text`. On failure returns nothing and says why in `error`.
std::optional<SvgInfo> ReadSvgInfo(std::string_view text, std::string& error);

}  // namespace atlas
