#pragma once
// A GL texture. Its pixels are kept with colour multiplied by alpha, so that linear filtering
// never bleeds the colour of transparent pixels into an edge.
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

/// How the pixels handed in carry alpha.
enum class AlphaMode { Straight, Premultiplied };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Clamp;
    /// Linear filtering by default; nearest for pixel-exact tests and pixel art.
    bool linear = true;
};

/// A picture file's pixels as a texture keeps them: premultiplied and, when file pictures are kept
/// smaller, reduced already. `width` and `height` are the file's own.
struct TexturePixels {
    Image image;
    int width = 0;
    int height = 0;
};

class Texture {
public:
    /// Pictures read from files are kept at 1/`divisor` of their size each way (1 or 2; other
    /// values are taken as 1). A screen that shows at most one of every two pixels of the art each
    /// way loses nothing by it, and the textures take a quarter of the memory. Their Width and
    /// Height stay the file's, so sprites keep their sizes. Set before pictures are read.
    static void SetFileDivisor(int divisor);
    static int FileDivisor();
    /// Reads a picture file as Load keeps it; safe on any thread, since it needs no GL context.
    static std::optional<TexturePixels> ReadFile(const std::string& path, std::string* error);

    /// Makes a texture from rows-from-the-top RGBA8 pixels (`pixels` may be null for a blank one).
    /// Needs the window's GL context to be current; returns null with the reason otherwise.
    static std::shared_ptr<Texture> Create(int width, int height, const uint8_t* pixels, AlphaMode alpha,
                                           const TextureOptions& options = {}, std::string* error = nullptr);
    static std::shared_ptr<Texture> FromImage(const Image& image, const TextureOptions& options = {},
                                              std::string* error = nullptr);
    /// Loads a PNG or JPEG; on failure null, and the error names the file.
    static std::shared_ptr<Texture> Load(const std::string& path, const TextureOptions& options = {},
                                         std::string* error = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    /// Textures alive now, for the benchmark's look for growth.
    static int LiveCount();
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels of one rectangle (x, y from the top-left). False when the rectangle does
    /// not lie inside the texture, or the texture is a file's picture kept smaller.
    bool Update(int x, int y, int width, int height, const uint8_t* pixels, AlphaMode alpha);

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::vec2 Size() const { return {float(width_), float(height_)}; }
    unsigned Handle() const { return handle_; }
    /// A label for logs and problems, such as the file it came from.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    Texture();
    unsigned handle_ = 0;
    uint64_t generation_ = 0;
    int width_ = 0;
    int height_ = 0;
    /// The size GL holds, smaller than width_ x height_ for a file's picture kept smaller.
    int storedWidth_ = 0;
    int storedHeight_ = 0;
    TextureOptions options_;
    std::string name_;
};

}  // namespace engine
