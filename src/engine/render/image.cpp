/*
 * Moves pictures between files and RGBA8 memory through the stb libraries, and works on pixels in
 * memory by premultiplying and halving them. LoadImageFile reads the whole file and passes the
 * bytes to DecodeImage, so both ways in share one decoder. Failures come back as an empty optional
 * or false, and the reason is written only if the caller gave a string for it.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma clang diagnostic pop

#include <fmt/format.h>

namespace engine {
namespace {

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// stb's callbacks give no way to fail the write, so the writer counts what was lost.
struct PngSink {
    std::FILE* file = nullptr;
    bool ok = true;
};

void WriteToSink(void* context, void* data, int size) {
    auto* sink = static_cast<PngSink*>(context);
    // After the first short write ok stays false and later chunks are dropped.
    if (sink->ok && std::fwrite(data, 1, size_t(size), sink->file) != size_t(size)) sink->ok = false;
}

}  // namespace

std::optional<Image> DecodeImage(const uint8_t* data, size_t size, const std::string& name,
                                 std::string* error) {
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (size > size_t(INT32_MAX)) {
        Fail(error, fmt::format("{}: file too large to be a picture", name));
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` only receives the file's own
    // count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, int(size), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        Fail(error, fmt::format("{}: not a readable PNG or JPEG ({})", name, stbi_failure_reason()));
        return std::nullopt;
    }
    Image image{w, h, {}};
    image.pixels.assign(pixels.get(), pixels.get() + size_t(w) * size_t(h) * 4);
    return image;
}

std::optional<Image> LoadImageFile(const std::string& path, std::string* error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        Fail(error, fmt::format("{}: cannot open ({})", path, std::strerror(errno)));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // fread returns 0 both at the end of the file and on an error, so only this tells a complete
    // read from a broken one.
    if (std::ferror(file.get())) {
        Fail(error, fmt::format("{}: cannot read", path));
        return std::nullopt;
    }
    return DecodeImage(bytes.data(), bytes.size(), path, error);
}

bool SavePng(const std::string& path, const Image& image, std::string* error) {
    // stb is given no buffer length, so too few pixels would make it read past the end.
    if (image.Empty() || image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        Fail(error, fmt::format("{}: no picture to write", path));
        return false;
    }
    PngSink sink{std::fopen(path.c_str(), "wb")};
    if (!sink.file) {
        Fail(error, fmt::format("{}: cannot write ({})", path, std::strerror(errno)));
        return false;
    }
    int encoded = stbi_write_png_to_func(WriteToSink, &sink, image.width, image.height, 4,
                                         image.pixels.data(), image.width * 4);
    // Closing flushes what stdio still buffers, so a full disk may show only here. It comes before
    // the test so that the file is closed on failure too, ahead of its removal.
    bool closed = std::fclose(sink.file) == 0;
    if (!encoded || !sink.ok || !closed) {
        std::remove(path.c_str());
        Fail(error, fmt::format("{}: writing the PNG failed", path));
        return false;
    }
    return true;
}

void PremultiplyAlpha(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255, about 100.9,
        // and becomes 101 where plain division would give 100.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
    }
}

Image HalfSize(const Image& premultiplied) {
    const Image& in = premultiplied;
    Image out;
    out.width = (in.width + 1) / 2;
    out.height = (in.height + 1) / 2;
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    uint8_t* to = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const int top = 2 * y, bottom = std::min(2 * y + 1, in.height - 1);
        for (int x = 0; x < out.width; ++x) {
            // With a width of 5 the output has 3 columns; the last has left = 4 and right = min(5,
            // 4) = 4, which stays inside the row.
            const int left = 2 * x, right = std::min(2 * x + 1, in.width - 1);
            const uint8_t *a = in.At(left, top), *b = in.At(right, top), *c = in.At(left, bottom),
                          *d = in.At(right, bottom);
            for (int channel = 0; channel < 4; ++channel)
                *to++ = uint8_t((unsigned(a[channel]) + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
    return out;
}

}  // namespace engine
