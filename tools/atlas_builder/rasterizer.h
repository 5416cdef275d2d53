#pragma once
// Turns one SVG file into pixels with the external rasteriser, which keeps gradients intact.
#include <filesystem>
#include <optional>
#include <string>

#include "image.h"

namespace atlas {

/// Renders `svg` at exactly width x height pixels (its own size when width is 0) using the
/// program `rsvg` (rsvg-convert).
/// On failure `error` holds the rasteriser's own message on one line.
std::optional<Image> Rasterize(const std::string& rsvg, const std::filesystem::path& svg, int width,
                               int height, std::string& error);

}  // namespace atlas
