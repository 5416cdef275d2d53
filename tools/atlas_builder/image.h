#pragma once
// An RGBA picture in memory, with the few operations an atlas page needs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace atlas {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    uint8_t* Pixel(int x, int y) {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

/// Decodes a PNG (any channel count) into RGBA; on failure says why in `error`.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& error);

/// Encodes as an 8-bit RGBA PNG.
std::vector<uint8_t> EncodePng(const Image& image);

/// Copies `src` into `dst` with its top-left at (x, y) and repeats its edge pixels `extrude` pixels
/// outward, so that filtering at a frame's edge never reads a neighbour.
void BlitExtruded(Image& dst, const Image& src, int x, int y, int extrude);

}  // namespace atlas
