/*
 * Uploads RGBA8 pixels to GL textures and owns the handles. Create is the one path that makes a
 * Texture: FromImage checks an image's byte count and passes it on as straight alpha, while Load
 * takes premultiplied pixels from the preloader or from ReadFile, then puts the file's own size
 * and name on the result. Create, Update and the destructor compare against the GL context
 * generation, so a handle is not used once its context has gone. ReadFile touches no GL, and the
 * state it shares with other threads is the atomic file divisor.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <atomic>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/picture_preloader.h"

namespace engine {
namespace {

// Callers may pass a null error; the reason is then dropped and the null or false result alone
// tells of the failure.
void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::atomic<int> liveTextures{0};
// Atomic because ReadFile looks at it on whichever thread is decoding.
std::atomic<int> fileDivisor{1};

// GL wants the texture's own pixels premultiplied; a straight copy is converted on the way.
const uint8_t* Prepared(const uint8_t* pixels, size_t count, AlphaMode alpha, std::vector<uint8_t>& scratch) {
    // `count` is in pixels, not bytes: a 2x2 picture passes 4 and 16 bytes are copied. The result
    // points either at the caller's pixels or into `scratch`, so both must outlive the upload.
    // Null passes straight through, which Create reads as a request for a blank texture.
    if (!pixels || alpha == AlphaMode::Premultiplied) return pixels;
    scratch.assign(pixels, pixels + count * 4);
    PremultiplyAlpha(scratch);
    return scratch.data();
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, const uint8_t* pixels, AlphaMode alpha,
                                         const TextureOptions& options, std::string* error) {
    GLint maxSize = 0;
    // An even generation means there is no context. This comes before the first GL call, since
    // asking for the size limit needs a context too.
    if (gl::ContextGeneration() % 2 == 0) {
        Fail(error, "cannot make a texture: no GL context");
        return nullptr;
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        Fail(error,
             fmt::format("cannot make a texture of {}x{} (the largest is {})", width, height, maxSize));
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = texture->storedWidth_ = width;
    texture->height_ = texture->storedHeight_ = height;
    texture->options_ = options;
    // The handle has meaning only in this context; Update and the destructor check this number
    // before using it.
    texture->generation_ = gl::ContextGeneration();
    glGenTextures(1, &texture->handle_);
    glBindTexture(GL_TEXTURE_2D, texture->handle_);
    GLint filter = options.linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // No mipmaps are uploaded, and GL's default minifying filter expects them: without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> scratch;
    const uint8_t* data = Prepared(pixels, size_t(width) * size_t(height), alpha, scratch);
    std::vector<uint8_t> blank;
    if (!data) {
        // Handing GL a null pointer would leave the contents undefined, so a blank texture is
        // filled with transparent black explicitly.
        blank.assign(size_t(width) * size_t(height) * 4, 0);
        data = blank.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    return texture;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, const TextureOptions& options,
                                            std::string* error) {
    // Create cannot know the buffer's length, so a short one would be read past its end. A 4x4
    // image must hold exactly 64 bytes.
    if (image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        Fail(error, fmt::format("cannot make a texture: the image of {}x{} holds {} bytes", image.width,
                                image.height, image.pixels.size()));
        return nullptr;
    }
    return Create(image.width, image.height, image.pixels.data(), AlphaMode::Straight, options, error);
}

void Texture::SetFileDivisor(int divisor) { fileDivisor = divisor == 2 ? 2 : 1; }

int Texture::FileDivisor() { return fileDivisor.load(); }

std::optional<TexturePixels> Texture::ReadFile(const std::string& path, std::string* error) {
    std::optional<Image> image = LoadImageFile(path, error);
    if (!image) return std::nullopt;
    // Premultiplied before any reduction, so transparent pixels have already lost their colour
    // when HalfSize reads them.
    PremultiplyAlpha(image->pixels);
    // The file's own size is noted before the image is moved or halved: a 1024x512 picture keeps
    // 1024x512 here whatever size its pixels end up.
    TexturePixels pixels{{}, image->width, image->height};
    pixels.image = FileDivisor() == 2 ? HalfSize(*image) : std::move(*image);
    return pixels;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, const TextureOptions& options,
                                       std::string* error) {
    std::optional<TexturePixels> pixels;
    // A picture the preloader has already decoded saves reading the file on this thread; otherwise
    // it is read here.
    if (PicturePreloader* preloader = PicturePreloader::Current()) pixels = preloader->Take(path);
    if (!pixels) pixels = ReadFile(path, error);
    if (!pixels) return nullptr;
    const Image& image = pixels->image;
    std::string why;
    auto texture =
        Create(image.width, image.height, image.pixels.data(), AlphaMode::Premultiplied, options, &why);
    if (!texture) {
        Fail(error, fmt::format("{}: {}", path, why));
        return nullptr;
    }
    // Create set both sizes to the pixels it was given. Only the public size is replaced, so for a
    // reduced picture the stored size stays smaller, which is how Update recognises one.
    texture->width_ = pixels->width;
    texture->height_ = pixels->height;
    texture->SetName(path);
    return texture;
}

Texture::Texture() { ++liveTextures; }

int Texture::LiveCount() { return liveTextures.load(); }

Texture::~Texture() {
    --liveTextures;
    // After a context is lost or replaced, the same number may name another texture in the new
    // one, so only a handle from the current context is deleted.
    if (handle_ && generation_ == gl::ContextGeneration()) glDeleteTextures(1, &handle_);
}

bool Texture::Update(int x, int y, int width, int height, const uint8_t* pixels, AlphaMode alpha) {
    // The bounds are tested by subtraction so that x + width cannot overflow: in a texture 100
    // wide, a rectangle 40 wide may start at 60 at most. A reduced picture is refused because its
    // callers' coordinates are in the file's pixels, not in those GL holds.
    if (!pixels || x < 0 || y < 0 || width <= 0 || height <= 0 || storedWidth_ != width_ ||
        storedHeight_ != height_ || x > width_ - width || y > height_ - height ||
        generation_ != gl::ContextGeneration())
        return false;
    std::vector<uint8_t> scratch;
    const uint8_t* data = Prepared(pixels, size_t(width) * size_t(height), alpha, scratch);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top land at t = 0, so a texture's v runs down the picture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data);
    return true;
}

}  // namespace engine
