#pragma once
// Pictures in memory: decoding PNG and JPEG files, writing PNG screenshots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// RGBA8 pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels{};

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x, row y from the top.
    const uint8_t* At(int x, int y) const {
        return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
};

/// Reads a PNG or JPEG file into straight-alpha RGBA. On failure returns nothing and says why,
/// naming the file.
std::optional<Image> LoadImageFile(const std::string& path, std::string* error);

/// Decodes a PNG or JPEG held in memory; `name` is used in the error text.
std::optional<Image> DecodeImage(const uint8_t* data, size_t size, const std::string& name,
                                 std::string* error);

/// Writes the image as PNG; false with the reason when the file cannot be written.
bool SavePng(const std::string& path, const Image& image, std::string* error);

/// Multiplies colour by alpha in place, as textures keep it.
void PremultiplyAlpha(std::vector<uint8_t>& rgba);

/// The picture at half its width and height (rounded up), each pixel the mean of the two by two
/// it covers; a last odd row or column is averaged with itself. The pixels must be premultiplied,
/// or transparent neighbours would darken the edges.
Image HalfSize(const Image& premultiplied);

}  // namespace engine
