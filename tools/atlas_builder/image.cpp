/*
 * Converts between PNG bytes and four-byte RGBA pixels through stb, and pastes one picture into
 * another with its border widened.
 */
#include "image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace atlas {

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb expand to four channels whatever the file holds, so its buffer
    // has exactly the w * h * 4 bytes copied below.
    uint8_t* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        error = std::string("cannot decode PNG: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.rgba.data(), data, image.rgba.size());
    stbi_image_free(data);
    return image;
}

namespace {

// stb may hand over the PNG in several chunks, so each call appends to the vector behind
// `context`.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> encoded;
    stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4, image.rgba.data(),
                           image.width * 4);
    return encoded;
}

void BlitExtruded(Image& dst, const Image& src, int x, int y, int extrude) {
    for (int dy = -extrude; dy < src.height + extrude; ++dy) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst.height) continue;
        // Clamping makes the border repeat the nearest edge pixel. With height 10 and extrude 2,
        // dy runs from -2 to 11: -2 and -1 read row 0, 10 and 11 read row 9.
        int sy = std::clamp(dy, 0, src.height - 1);
        for (int dx = -extrude; dx < src.width + extrude; ++dx) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst.width) continue;
            int sx = std::clamp(dx, 0, src.width - 1);
            std::memcpy(dst.Pixel(tx, ty), src.Pixel(sx, sy), 4);
        }
    }
}

}  // namespace atlas
