#pragma once
// A sprite on a canvas: plain, nine-sliced, tiled or filled (bars and clock sweeps).
//
// In data the component is "Image"; in code it is UiImage, since engine::Image already names a
// picture in memory.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/named_enum_codec.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_asset_ref.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

TJ_NAMED_ENUM_CODEC(ImageType, "simple", "sliced", "tiled", "filled");
TJ_NAMED_ENUM_CODEC(ImageFillMethod, "horizontal", "vertical", "radial90", "radial180", "radial360");

/// Fill origins by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90 (the
/// corner it turns about): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180 (the
/// edge whose middle it turns about): 0 bottom, 1 left, 2 top, 3 right. Radial360 (the edge whose
/// middle it starts from): 0 bottom, 1 right, 2 top, 3 left.
class UiImage : public Graphic, public LayoutSource, public FillTarget {
public:
    /// The sprite's full name "atlas/frame", loaded through the resource library; empty draws a
    /// plain rectangle in the colour.
    const std::string& SpriteName() const { return sprite_.name; }
    void SetSprite(std::string_view name);
    /// A sprite made in code (its name is kept for data); null clears it.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// The sprite drawn, loading it first when only its name is known; null when there is none.
    const Sprite* GetSprite() const;

    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    /// Sliced and tiled images: borders and tiles shrink as it grows.
    void SetPixelsPerUnitMultiplier(float multiplier);

    ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    /// 0 shows nothing of a filled image, 1 all of it.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetFillClockwise(bool clockwise);
    /// Simple and filled images keep the sprite's shape inside the rect.
    void SetPreserveAspect(bool on);

    /// The sprite's size in UI pixels (its pixels at the reference 100 pixels a unit).
    glm::vec2 NativeSize() const;
    /// Makes the rect the sprite's native size.
    void SetNativeSize();

    float TweenFill() const override { return fillAmount_; }
    void SetTweenFill(float amount) override { SetFillAmount(amount); }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override { return NativeSize()[axis]; }
    float FlexibleSize(int) const override { return -1; }

    static void Describe(TypeInfo<UiImage>& type);

protected:
    void BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) override;

private:
    FloatRect AspectRect(FloatRect rect, const Sprite& sprite) const;
    /// Screen units per sprite pixel for borders and tiles.
    float SpritePixelScale(const Sprite& sprite) const;

    ImageType type_ = ImageType::Simple;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.f;
    ImageFillMethod fillMethod_ = ImageFillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;

    mutable AssetRef<const Sprite> sprite_;
};

/// Radial fills about a corner (quarter turn) or an edge's middle (half turn); the full turn is
/// the renderer's AppendFilled. `amount` is clamped to 0..1.
bool AppendRadialFill(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, ImageFillMethod method,
                      int origin, float amount, bool clockwise);

}  // namespace engine
