#include "app/web/downloaded_assets.h"

std::optional<DownloadedTexture> TextureFromBody(const std::string& body, const std::string& name) {
    std::string error;
    std::optional<engine::Image> image =
        engine::DecodeImage(reinterpret_cast<const uint8_t*>(body.data()), body.size(), name, &error);
    if (!image) return std::nullopt;
    DownloadedTexture result;
    // Without a screen (a test, a headless run) the pixels alone are kept.
    result.texture = engine::Texture::FromImage(*image, {}, &error);
    result.image = std::move(*image);
    return result;
}
