/*
 * Draws a node's sprite in the world: while enabled it is registered with the current
 * RenderSystem, and SubmitWorld builds a mesh from the sprite, size and draw mode and hands it
 * over as one draw item. The sprite is looked up by name when first needed. The look comes from a
 * private material once GetMaterial has made one, otherwise from a library variant shared by
 * renderers with equal overrides, otherwise from the plain shared material. Changing the keywords
 * or the material name must drop the cached variant.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

#include "engine/assets/resources.h"
#include "engine/render/geometry.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Read and Write turn an index here into the enum and back, so the order must follow
// SpriteDrawMode's values.
constexpr std::array<std::string_view, 3> kModeNames{"simple", "sliced", "tiled"};

}  // namespace

// Takes a name or its index, so "sliced" and 1 mean the same. Anything else reports an error and
// leaves `value` as it was.
void FieldCodec<SpriteDrawMode>::Read(const nlohmann::ordered_json& json, SpriteDrawMode& value,
                                      LoadContext& ctx) {
    if (json.is_string()) {
        auto name = json.get<std::string>();
        auto it = std::find(kModeNames.begin(), kModeNames.end(), name);
        if (it == kModeNames.end()) return ctx.Error("expected \"simple\", \"sliced\" or \"tiled\"");
        value = SpriteDrawMode(it - kModeNames.begin());
    } else if (json.is_number_integer() && json.get<int64_t>() >= 0 &&
               json.get<int64_t>() < int64_t(kModeNames.size())) {
        value = SpriteDrawMode(json.get<int64_t>());
    } else {
        ctx.Error("expected \"simple\", \"sliced\" or \"tiled\"");
    }
}

void FieldCodec<SpriteDrawMode>::Write(nlohmann::ordered_json& json, const SpriteDrawMode& value,
                                       SaveContext&) {
    json = std::string(kModeNames[size_t(value)]);
}

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::spriteName_)
        .Field("colour", &SpriteRenderer::colour_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("drawMode", &SpriteRenderer::drawMode_)
        .Field("size", &SpriteRenderer::size_)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer_)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder_)
        .Field("material", &SpriteRenderer::materialName_)
        .Field("keywords", &SpriteRenderer::keywords_)
        .Field("floats", &SpriteRenderer::floats_)
        .Field("colours", &SpriteRenderer::colours_);
}

// Removes the renderer again in case it is destroyed while registered, which would leave the
// system with a dangling pointer.
SpriteRenderer::~SpriteRenderer() {
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

void SpriteRenderer::OnEnable() {
    if (RenderSystem* render = RenderSystem::Current()) render->AddWorldDrawable(this);
}

void SpriteRenderer::OnDisable() {
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

// Marking the name as resolved keeps GetSprite from looking it up, so a sprite made in code, even
// a nameless one, is used as given.
void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    spriteName_ = sprite ? sprite->name : std::string();
    resolvedName_ = spriteName_;
    resolved_ = true;
    sprite_ = std::move(sprite);
}

const Sprite* SpriteRenderer::GetSprite() const {
    // The name is a described field and can change without SetSprite, so it is compared with the
    // one last resolved.
    if (!resolved_ || resolvedName_ != spriteName_) {
        Resources* resources = Resources::Current();
        if (spriteName_.empty()) {
            sprite_.reset();
        } else if (resources) {
            // A null result is remembered as well: the name is not tried again until it changes.
            sprite_ = resources->Load<Sprite>(spriteName_);
        } else {
            // No library yet: look again next time rather than remember a miss.
            sprite_.reset();
            return nullptr;
        }
        resolvedName_ = spriteName_;
        resolved_ = true;
    }
    return sprite_.get();
}

void SpriteRenderer::SetMaterialName(std::string name) {
    if (name == materialName_) return;
    materialName_ = std::move(name);
    // Values set directly on the private material go with it; the keywords, floats and colours
    // kept in the fields stay and are applied to the next material.
    instance_.reset();
    variant_.reset();
    detachedShared_.reset();
}

void SpriteRenderer::SetKeyword(std::string_view keyword, bool on) {
    // Once a private material exists it alone decides, and keywords_ is no longer kept in step.
    if (instance_) {
        instance_->SetKeyword(keyword, on);
        return;
    }
    // A keyword the shared material itself has can only be turned off on a material of our own.
    if (!on && SharedMaterial()->IsKeywordEnabled(keyword)) {
        GetMaterial()->SetKeyword(keyword, false);
        return;
    }
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (on == (it != keywords_.end())) return;
    if (on)
        keywords_.emplace_back(keyword);
    else
        keywords_.erase(it);
    variant_.reset();
}

bool SpriteRenderer::IsKeywordEnabled(std::string_view keyword) const {
    if (instance_) return instance_->IsKeywordEnabled(keyword);
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end() ||
           SharedMaterial()->IsKeywordEnabled(keyword);
}

std::shared_ptr<Material> SpriteRenderer::SharedVariant(MaterialLibrary& library) {
    if (variant_) return variant_;
    std::vector<std::string> keywords = keywords_;
    // Sorted so that the order in which keywords were enabled does not split the sharing. GLOW_ON
    // and GREY_ON with a float named strength at 0.5 give
    // "sprite|GLOW_ON,GREY_ON,|strength=0.500000;|".
    std::sort(keywords.begin(), keywords.end());
    std::string key = materialName_.empty() ? std::string("sprite") : materialName_;
    key += '|';
    for (const std::string& keyword : keywords) key += keyword + ',';
    key += '|';
    for (const auto& [name, value] : floats_) key += name + '=' + std::to_string(value) + ';';
    key += '|';
    for (const auto& [name, value] : colours_)
        key += name + '=' + std::to_string(value.r) + ',' + std::to_string(value.g) + ',' +
               std::to_string(value.b) + ',' + std::to_string(value.a) + ';';
    // The variant starts as an instance of the shared material, so the overrides do not reach
    // renderers that use the plain one.
    variant_ = library.Variant(key, [this] {
        std::shared_ptr<Material> made = SharedMaterial()->Instance();
        for (const std::string& keyword : keywords_) made->EnableKeyword(keyword);
        for (const auto& [name, value] : floats_) made->SetFloat(name, value);
        for (const auto& [name, value] : colours_) made->SetColour(name, value);
        return made;
    });
    return variant_;
}

std::shared_ptr<Material> SpriteRenderer::SharedMaterial() const {
    const std::string& name = materialName_.empty() ? std::string("sprite") : materialName_;
    if (RenderSystem* render = RenderSystem::Current()) return render->GetRenderer().Materials().Shared(name);
    // Without a render system a material is made here and kept until the name changes, so that
    // keyword queries still have one to ask.
    if (!detachedShared_ || detachedShared_->Name() != name) detachedShared_ = Material::Create(name);
    return detachedShared_;
}

std::shared_ptr<Material> SpriteRenderer::GetMaterial() {
    if (instance_) return instance_;
    // The overrides are copied onto the new instance so that the sprite keeps its look when it
    // leaves the shared variant.
    instance_ = SharedMaterial()->Instance();
    for (const std::string& keyword : keywords_) instance_->EnableKeyword(keyword);
    for (const auto& [name, value] : floats_) instance_->SetFloat(name, value);
    for (const auto& [name, value] : colours_) instance_->SetColour(name, value);
    return instance_;
}

FloatRect SpriteRenderer::LocalRect() const {
    const Sprite* sprite = GetSprite();
    if (!sprite) return {};
    // size_ counts in sliced and tiled mode when both sides are above 0; otherwise the sprite's
    // own size decides. With size 4x2 and pivot (0.5, 0) the line below gives {-2, 0, 4, 2}.
    if (drawMode_ == SpriteDrawMode::Simple || size_.x <= 0.f || size_.y <= 0.f) return sprite->LocalRect();
    return {-sprite->pivot.x * size_.x, -sprite->pivot.y * size_.y, size_.x, size_.y};
}

FloatRect SpriteRenderer::WorldBounds() const {
    FloatRect local = LocalRect();
    if (!GetNode() || (local.width == 0.f && local.height == 0.f)) return {};
    const glm::mat4& world = GetNode()->LocalToWorld();
    // Starting far outside lets the first corner set both ends. The four corners are needed
    // because of rotation: a 2x2 square turned by 45 degrees gets a box about 2.83 wide.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 t : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        glm::vec2 p(world * glm::vec4(local.At(t), 0.f, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::SubmitWorld(DrawContext& context) {
    const Sprite* sprite = GetSprite();
    if (!sprite || !sprite->texture || colour_.a <= 0.f) return;

    const glm::mat4 world = context.WorldTransform(*GetNode());
    glm::mat4 transform = world;
    // Mirroring the node's space about the pivot flips the picture without touching the uvs.
    if (flipX_ || flipY_)
        transform = glm::scale(world, glm::vec3(flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f, 1.f));

    // The mesh is a member reused from draw to draw, so the last shape must be emptied out first.
    mesh_.Clear();
    ImageShape shape{LocalRect(), colour_, transform};
    // Borders are in pixels and the rectangle in units: at 100 pixels per unit a border of 20
    // becomes 0.2. The fallback matches Sprite::LocalRect.
    const float pixelToUnit = 1.f / (sprite->pixelsPerUnit > 0.f ? sprite->pixelsPerUnit : 100.f);
    switch (drawMode_) {
        case SpriteDrawMode::Simple:
            AppendSimple(mesh_, *sprite, shape);
            break;
        case SpriteDrawMode::Sliced:
            AppendSliced(mesh_, *sprite, shape, pixelToUnit);
            break;
        case SpriteDrawMode::Tiled:
            AppendTiled(mesh_, *sprite, shape, pixelToUnit);
            break;
    }
    if (mesh_.Empty()) return;

    // The plain sprite material is left null: the renderer's own is the same shared one.
    std::shared_ptr<Material> material = instance_;
    if (!material && HasDataMaterialChanges()) material = SharedVariant(context.renderer.Materials());
    if (!material && !materialName_.empty()) material = context.renderer.Materials().Shared(materialName_);
    DrawItem item = DrawItem::Of(mesh_, std::move(material), sprite->texture);
    item.layer = sortingLayer_;
    item.order = sortingOrder_;
    // The matrix's last column is the node's origin, so depth follows the pivot rather than the
    // middle of the picture, and flipping has no effect on it.
    item.depth = context.DepthOf(glm::vec3(world[3]));
    context.Submit(item);
}

}  // namespace engine
