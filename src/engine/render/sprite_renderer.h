#pragma once
// A sprite drawn in the world by every camera that sees its node's layer.
//
//   {"name": "lamp", "pos": [0, 2, 0], "SpriteRenderer": {"sprite": "props/lamp", "sortingOrder": 2,
//    "material": "glow", "keywords": ["GLOW_ON"], "floats": {"_Glow": 0.5}}}
//
// The sprite hangs from its pivot at the node's origin and is sized by its own pixels per unit. A
// material given by name is shared by every renderer that names it; "keywords", "floats" and
// "colours" in the data, like GetMaterial(), give this renderer an instance of its own.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_types.h"
#include "engine/render/material.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/targets.h"

namespace engine {

enum class SpriteDrawMode {
    /// The picture at its own size.
    Simple,
    /// Nine-sliced to `size`: corners keep their size, edges and centre stretch.
    Sliced,
    /// Repeated at its own size over `size`.
    Tiled,
};

// Written by name in data ("simple", "sliced", "tiled"); numbers also read.
template <>
struct FieldCodec<SpriteDrawMode> {
    static void Read(const nlohmann::ordered_json& json, SpriteDrawMode& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const SpriteDrawMode& value, SaveContext& ctx);
    static void Copy(const SpriteDrawMode& from, SpriteDrawMode& to, CloneContext&) { to = from; }
};

class SpriteRenderer : public Component, public WorldDrawable, public ColorTarget {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";

    ~SpriteRenderer() override;

    /// The sprite's full name ("atlas/frame"), empty for none.
    const std::string& SpriteName() const { return spriteName_; }
    /// Finds the sprite through the running resource library when it is next needed; an unknown
    /// name is reported there once and draws nothing.
    void SetSprite(std::string_view name) { spriteName_ = std::string(name); }
    /// A sprite made elsewhere, such as a whole texture of its own.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// The sprite drawn now, or null.
    const Sprite* GetSprite() const;

    /// Straight-alpha colour multiplied into the picture.
    glm::vec4 Colour() const { return colour_; }
    void SetColour(glm::vec4 colour) { colour_ = colour; }
    /// Colour and fade tweens drive the same colour.
    glm::vec4 TweenColor() const override { return colour_; }
    void SetTweenColor(const glm::vec4& colour) override { colour_ = colour; }
    /// World units covered when sliced or tiled; zero takes the sprite's own size.
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }

    /// The name of the shared material; empty for the renderer's plain "sprite".
    const std::string& MaterialName() const { return materialName_; }
    /// Switches to another shared material and drops this renderer's own instance.
    void SetMaterialName(std::string name);
    /// The material shared with every renderer of the same name. Changing it changes them all.
    std::shared_ptr<Material> SharedMaterial() const;
    /// This renderer's own material: an instance of the shared one, made on the first call (with
    /// the data's keywords and properties) and kept.
    std::shared_ptr<Material> GetMaterial();
    bool HasOwnMaterial() const { return instance_ != nullptr; }
    /// Turns a shader keyword on or off for this renderer alone. Until it has a material of its
    /// own, the renderer draws with one shared by every renderer of the same material, keywords
    /// and data properties, so renderers that toggle keywords still draw together.
    void SetKeyword(std::string_view keyword, bool on);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// A short cut to this renderer's own material: a property that changes freely gets one.
    void SetMaterialFloat(std::string_view name, float value) { GetMaterial()->SetFloat(name, value); }

    /// The drawn rectangle in the node's space, around the pivot at the origin.
    FloatRect LocalRect() const;
    /// The smallest world rectangle (x, y) holding the drawn one, for taps and culling.
    FloatRect WorldBounds() const;

    Node* DrawNode() const override { return GetNode(); }
    void SubmitWorld(DrawContext& context) override;

    static void Describe(TypeInfo<SpriteRenderer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool HasDataMaterialChanges() const {
        return !keywords_.empty() || !floats_.empty() || !colours_.empty();
    }
    std::shared_ptr<Material> SharedVariant(MaterialLibrary& library);

    std::string spriteName_;
    glm::vec4 colour_{1.f};
    bool flipX_ = false;  // mirrored about the pivot
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    glm::vec2 size_{0.f};
    // Lower layers draw first; within a layer lower orders, then the farther from the camera.
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::string materialName_;
    std::vector<std::string> keywords_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colours_;

    // The sprite last found, and for which name: a changed name is looked up again.
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable std::string resolvedName_;
    mutable bool resolved_ = false;
    std::shared_ptr<Material> instance_;
    // The library's material for this renderer's keywords and data properties, until they change.
    std::shared_ptr<Material> variant_;
    // With no render system there is no shared library; a material of the renderer's own stands
    // in, so game logic that changes materials still runs in tests that draw nothing.
    mutable std::shared_ptr<Material> detachedShared_;
    Mesh2D mesh_;
};

}  // namespace engine
