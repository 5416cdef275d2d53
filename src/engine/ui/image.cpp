/*
 * Builds the mesh for a picture drawn simple, sliced, tiled or partly filled, and works out the
 * sizes a layout needs from its sprite. Setters store a value and call ContentChanged(), saying
 * whether the layout may be affected; the base class later calls BuildMesh() when it needs
 * triangles. The sprite may be known only by name until GetSprite() looks it up, so the other
 * methods go through that call. Sizes rest on the sprite's pixels per unit measured against a
 * reference of 100.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Both the reference that sizes are scaled against and the value used when a sprite gives no
// usable pixels per unit, so such a sprite is drawn at scale 1.
constexpr float kReferencePixelsPerUnit = 100.f;

// Without a resource library the problem is reported and null returned; callers then treat the
// image as having no sprite.
std::shared_ptr<const Sprite> LoadSprite(const std::string& name) {
    Resources* resources = Resources::Current();
    if (!resources) {
        Problems::Report("Sprite " + name + " cannot be loaded: no resource library");
        return nullptr;
    }
    return resources->Load<Sprite>(name);
}

}  // namespace

void UiImage::Describe(TypeInfo<UiImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiImage::sprite_)
        .Field("type", &UiImage::type_)
        .Field("fillCenter", &UiImage::fillCenter_)
        .Field("pixelsPerUnitMultiplier", &UiImage::pixelsPerUnitMultiplier_)
        .Field("fillMethod", &UiImage::fillMethod_)
        .Field("fillOrigin", &UiImage::fillOrigin_)
        .Field("fillAmount", &UiImage::fillAmount_)
        .Field("fillClockwise", &UiImage::fillClockwise_)
        .Field("preserveAspect", &UiImage::preserveAspect_)
        .Method("SetNativeSize", &UiImage::SetNativeSize);
}

// The same name returns early, which also keeps a sprite set in code under that name. Otherwise
// only the name changes here, and loading waits for GetSprite().
void UiImage::SetSprite(std::string_view name) {
    if (name == sprite_.name) return;
    sprite_.SetName(std::string(name));
    ContentChanged(true);
}

void UiImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Taken before the pointer is moved away on the next line. A null sprite leaves an empty name.
    std::string name = sprite ? sprite->name : std::string();
    sprite_.Set(std::move(sprite), std::move(name));
    ContentChanged(true);
}

const Sprite* UiImage::GetSprite() const {
    // Data sets the name alone; the sprite is looked up when first needed after each change.
    if (!sprite_.resolved) {
        // Marked before loading and whatever the result, so a sprite that cannot be loaded is
        // tried once per change and not in every frame.
        sprite_.resolved = true;
        sprite_.asset = sprite_.name.empty() ? nullptr : LoadSprite(sprite_.name);
    }
    return sprite_.asset.get();
}

// May change the layout, because MinSize() asks for room only for sliced and tiled images.
void UiImage::SetType(ImageType type) {
    type_ = type;
    ContentChanged(true);
}

void UiImage::SetPixelsPerUnitMultiplier(float multiplier) {
    pixelsPerUnitMultiplier_ = multiplier;
    ContentChanged(true);
}

// Filling changes which part of the rectangle is covered, not the size asked for, so the layout is
// left alone here and in the other fill setters.
void UiImage::SetFillMethod(ImageFillMethod method) {
    fillMethod_ = method;
    ContentChanged(false);
}

void UiImage::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    ContentChanged(false);
}

void UiImage::SetFillAmount(float amount) {
    // Tested before clamping because std::clamp would let NaN through. 1.7 becomes 1 and -0.2
    // becomes 0, but infinity becomes 0 as well, not 1.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    ContentChanged(false);
}

void UiImage::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    ContentChanged(false);
}

void UiImage::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    ContentChanged(false);
}

// The sprite's size in reference units: 200 by 100 pixels at 50 pixels per unit gives 400 by 200.
// The image's own multiplier plays no part, as it only scales borders and tiles.
glm::vec2 UiImage::NativeSize() const {
    const Sprite* sprite = GetSprite();
    if (!sprite) return {0.f, 0.f};
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
    return sprite->size * (kReferencePixelsPerUnit / ppu);
}

void UiImage::SetNativeSize() {
    RectTransform& rect = GetNode()->EnsureRect();
    glm::vec2 size = NativeSize();
    // Without a sprite the rectangle keeps its size instead of collapsing to zero.
    if (GetSprite()) rect.SetSize(size);
}

// The factor from sprite pixels to local units for borders and tiles. With 200 pixels per unit and
// a multiplier of 2 it is 100 / 200 / 2 = 0.25. Values of zero or less are replaced first, so
// there is no division by zero.
float UiImage::SpritePixelScale(const Sprite& sprite) const {
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : kReferencePixelsPerUnit;
    float multiplier = pixelsPerUnitMultiplier_ > 0 ? pixelsPerUnitMultiplier_ : 1.f;
    return kReferencePixelsPerUnit / ppu / multiplier;
}

float UiImage::MinSize(int axis) const {
    const Sprite* sprite = GetSprite();
    if (!sprite || (type_ != ImageType::Sliced && type_ != ImageType::Tiled)) return 0;
    // A sliced picture cannot shrink below its corners without squashing them.
    float border = axis == 0 ? sprite->border.x + sprite->border.z : sprite->border.y + sprite->border.w;
    // Scaled as in BuildMesh(), so the minimum matches the borders drawn: left 12 and right 8 at
    // scale 0.5 need a width of 10.
    return border * SpritePixelScale(*sprite);
}

// Shrinks one side so that the rectangle has the sprite's proportions, and never enlarges it. A
// 2:1 sprite in a 300 by 100 rectangle becomes 200 wide; with a pivot of 0.5 the spare 100 is
// split, so x moves by 50, while a pivot of 0 leaves the left edge in place.
FloatRect UiImage::AspectRect(FloatRect rect, const Sprite& sprite) const {
    // Empty sizes are returned unchanged, since the ratios below would divide by zero.
    if (!preserveAspect_ || sprite.size.x <= 0 || sprite.size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const glm::vec2 pivot = GetNode()->Rect() ? GetNode()->Rect()->Pivot() : glm::vec2(0.5f);
    const float spriteRatio = sprite.size.x / sprite.size.y;
    if (rect.width / rect.height > spriteRatio) {
        float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void UiImage::BuildMesh(std::vector<GraphicMesh>& meshes, const glm::mat4& toWorld, const Rect2& rect) {
    // A default sprite takes the place of a missing one, so every case below has a sprite to work
    // with. It is static because the reference must outlive the choice.
    static const Sprite kWhite{};
    const Sprite* found = GetSprite();
    const Sprite& sprite = found ? *found : kWhite;
    GraphicMesh& part = meshes.emplace_back();
    part.texture = sprite.texture;
    ImageShape shape{{rect.x, rect.y, rect.width, rect.height}, Color(), toWorld};
    switch (type_) {
        case ImageType::Simple:
            // Only simple and filled images keep the aspect; sliced and tiled ones use the whole
            // rectangle.
            shape.rect = AspectRect(shape.rect, sprite);
            AppendSimple(part.mesh, sprite, shape);
            break;
        case ImageType::Sliced:
            AppendSliced(part.mesh, sprite, shape, SpritePixelScale(sprite), fillCenter_);
            break;
        case ImageType::Tiled:
            AppendTiled(part.mesh, sprite, shape, SpritePixelScale(sprite));
            break;
        case ImageType::Filled: {
            shape.rect = AspectRect(shape.rect, sprite);
            // These two methods have a function of their own that takes the origin as a plain
            // number; the rest are translated into a Fill.
            if (fillMethod_ == ImageFillMethod::Radial90 || fillMethod_ == ImageFillMethod::Radial180) {
                AppendRadialFill(part.mesh, sprite, shape, fillMethod_, fillOrigin_, fillAmount_,
                                 fillClockwise_);
                break;
            }
            Fill fill;
            fill.amount = fillAmount_;
            fill.clockwise = fillClockwise_;
            if (fillMethod_ == ImageFillMethod::Horizontal) {
                fill.method = engine::FillMethod::Horizontal;
                // Only 1 means the far side; any other number counts as left here, or as bottom in
                // the vertical case.
                fill.origin = fillOrigin_ == 1 ? engine::FillOrigin::Right : engine::FillOrigin::Left;
            } else if (fillMethod_ == ImageFillMethod::Vertical) {
                fill.method = engine::FillMethod::Vertical;
                fill.origin = fillOrigin_ == 1 ? engine::FillOrigin::Top : engine::FillOrigin::Bottom;
            } else {
                fill.method = engine::FillMethod::Radial360;
                // The origin is an unchecked int from data or the setter, so it is brought into
                // range before the cast: 7 becomes 3 and -1 becomes 0.
                fill.origin = static_cast<engine::FillOrigin>(std::clamp(fillOrigin_, 0, 3));
            }
            AppendFilled(part.mesh, sprite, shape, fill);
            break;
        }
    }
}

}  // namespace engine
