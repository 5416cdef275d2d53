/*
 * Draws one textured quad, with the texture given by code or loaded by name when first asked for.
 * Size queries and mesh building both go through GetTexture, so whichever comes first triggers the
 * load.
 */
#include "engine/ui/raw_image.h"

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/render/geometry.h"

namespace engine {

void RawImage::Describe(TypeInfo<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture_)
        .Field("uvRect", &RawImage::uvRect_)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    // Read before the move below, which leaves texture null.
    std::string name = texture ? texture->Name() : std::string();
    texture_.Set(std::move(texture), std::move(name));
    ContentChanged(true);
}

const std::shared_ptr<Texture>& RawImage::GetTexture() const {
    if (!texture_.resolved) {
        // Set before the load is tried, so a failure is not tried and reported again on later
        // calls.
        texture_.resolved = true;
        Resources* resources = Resources::Current();
        if (!texture_.name.empty() && resources)
            texture_.asset = resources->Load<Texture>(texture_.name);
        else if (!texture_.name.empty())
            Problems::Report("Texture " + texture_.name + " cannot be loaded: no resource library");
    }
    return texture_.asset;
}

void RawImage::SetUvRect(glm::vec4 uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    ContentChanged(false);
}

float RawImage::PreferredSize(int axis) const {
    const auto& texture = GetTexture();
    // axis + 2 picks the uv width or height: a texture 256 wide with a uv width of 0.5 prefers
    // 128.
    return texture ? texture->Size()[axis] * uvRect_[axis + 2] : 0.f;
}

void RawImage::SetNativeSize() {
    if (!GetTexture()) return;
    GetNode()->EnsureRect().SetSize({PreferredSize(0), PreferredSize(1)});
}

void RawImage::BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) {
    GraphicMesh& part = meshes.emplace_back();
    part.texture = GetTexture();
    // Textures hold their top row first, so v runs down the picture.
    FloatRect uv{uvRect_.x, 1.f - uvRect_.y, uvRect_.z, -uvRect_.w};
    // The default uvRect_ gives v starting at 1 with height -1, so it ends at 0.
    AppendQuad(part.mesh, {{rect.x, rect.y, rect.width, rect.height}, Color(), toWorld}, uv);
}

}  // namespace engine
