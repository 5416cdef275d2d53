#pragma once
// Assets built from downloaded bytes: a texture whose pixels stay readable, and a resource bundle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"

/// The decoded pixels, with the screen texture made from them when there is a screen to draw on.
struct DownloadedTexture {
    engine::Image image;
    std::shared_ptr<engine::Texture> texture;
};

/// A bundle's bytes as they arrived, with the address they came from and the checksum they are to
/// be held to (all bits set: no check).
struct DownloadedBundle {
    std::string url;
    uint32_t checksum = 0;
    std::string bytes;
};

/// The encodings a downloaded sound may come in.
enum class AudioEncoding { Wav };

/// Decodes a PNG or JPEG body; nothing when the bytes are not a picture.
std::optional<DownloadedTexture> TextureFromBody(const std::string& body, const std::string& name);
