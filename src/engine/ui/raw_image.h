#pragma once
// A whole texture on a canvas, or the part of it a uv rectangle picks (scrolling stripes, photos).
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_asset_ref.h"
#include "engine/ui/layout_element.h"

namespace engine {

class RawImage : public Graphic, public LayoutSource {
public:
    /// A texture made in code; null clears it. Data names a picture by its resource path
    /// ("art/backdrop"), loaded through the resource library.
    void SetTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture() const;

    /// The part of the texture shown: x, y, width, height as fractions from its bottom-left. Past
    /// 0..1 a repeating texture repeats.
    glm::vec4 UvRect() const { return uvRect_; }
    void SetUvRect(glm::vec4 uv);

    /// The rect takes the texture's size times the uv rect's.
    void SetNativeSize();

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

    static void Describe(TypeInfo<RawImage>& type);

protected:
    void BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) override;

private:
    glm::vec4 uvRect_{0.f, 0.f, 1.f, 1.f};
    mutable AssetRef<Texture> texture_;
};

}  // namespace engine
