#pragma once
// A picture to draw: a rectangle of a texture with its pivot, nine-slice border and scale.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

#include "engine/render/draw_types.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
    std::string name{};
    std::shared_ptr<Texture> texture{};
    /// Texture coordinates: the uv at fraction p (0..1 from the bottom-left) of the frame is
    /// (uv.x + p.x * uv.width, uv.y + p.y * uv.height). The height is negative for frames cut
    /// from a picture stored top row first, as all of ours are.
    FloatRect uv{0.f, 1.f, 1.f, -1.f};
    /// Size in pixels of the picture.
    glm::vec2 size{0.f};
    /// The point the sprite hangs from, 0..1 from the bottom-left.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Nine-slice border in pixels: left, bottom, right, top.
    glm::vec4 border{0.f};
    float pixelsPerUnit = 100.f;

    /// The whole of a texture as one sprite, pivot in the centre.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {},
                              float pixelsPerUnit = 100.f);

    /// The uv at fraction `p` across the frame.
    glm::vec2 UvAt(glm::vec2 p) const { return uv.At(p); }
    /// The sprite's rectangle in world units around its pivot, as a sprite renderer draws it.
    FloatRect LocalRect() const;
    bool HasBorder() const { return border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f; }
};

inline Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name, float pixelsPerUnit) {
    Sprite sprite;
    sprite.name = std::move(name);
    if (texture) sprite.size = texture->Size();
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

inline FloatRect Sprite::LocalRect() const {
    glm::vec2 units = size / (pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f);
    return {-pivot.x * units.x, -pivot.y * units.y, units.x, units.y};
}

}  // namespace engine
