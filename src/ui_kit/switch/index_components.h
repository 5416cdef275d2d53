#pragma once
// Small components that turn an index into one visual choice from a list: a sprite, a texture, a
// colour, a pivot or a position. Each clamps the value into its list, applies it, then stores it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "ui_kit/switch/ui_index.h"

namespace KluvUI {

/// The sprite at the index on a UI image; an empty entry leaves the image as it is.
class UIFrameIndex : public engine::Component, public IUIIndex {
public:
    static constexpr std::string_view kTypeName = "UIFrameIndex";

    /// Full sprite names ("ui/star_on"); "" for an entry that changes nothing.
    std::vector<std::string> sprites;
    /// Keep the rect's size instead of taking the sprite's own.
    bool lockedSize = false;
    /// The image on the node when left empty.
    engine::Ref<engine::UiImage> targetImage;
    int _index = 0;

    static void Describe(engine::TypeInfo<UIFrameIndex>& type);
    int Index() const override { return _index; }
    void SetIndex(int value) override;
    void Wake() override;
};

/// The colour at the index, on the node's graphics, on label shadows, or raised as an event.
class UIColorIndex : public engine::Component, public IUIIndex {
public:
    static constexpr std::string_view kTypeName = "UIColorIndex";
    enum class TYPE {
        UIElement = 0,
        /// The shadow colour of the labels.
        Shadow = 1,
        Event = 2,
    };
    using ColorIndexEvent = engine::Event<glm::vec4>;

    std::vector<glm::vec4> colors;
    TYPE type = TYPE::UIElement;
    int _index = 0;
    ColorIndexEvent colorEvent;
    glm::vec4 curColor{1.f};
    /// Colour every active child's graphic as well as the node's.
    bool forEachChild = false;

    static void Describe(engine::TypeInfo<UIColorIndex>& type);
    int Index() const override { return _index; }
    void SetIndex(int value) override;
    /// The colour at i clamped into the list; white when the list is empty.
    glm::vec4 GetColor(int i) const;
};

/// The pivot at the index on the node's rect.
class UIPivotIndex : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPivotIndex";

    std::vector<glm::vec2> pivots;
    int _index = 0;

    static void Describe(engine::TypeInfo<UIPivotIndex>& type);
    int Index() const { return _index; }
    void SetIndex(int value);
    /// The pivot at i clamped into the list; the centre when the list is empty.
    glm::vec2 GetPivot(int i) const;
    void Wake() override;

private:
    engine::RectTransform* _rect = nullptr;
};

/// The local position at the index on a target node; before waking only the index is stored.
class UIPositionIndex : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPositionIndex";

    std::vector<glm::vec3> postions;
    bool afterAwake = false;
    /// The own node when left empty.
    engine::Ref<engine::Node> targetTransform;
    int _index = 0;

    static void Describe(engine::TypeInfo<UIPositionIndex>& type);
    int Index() const { return _index; }
    void SetIndex(int value);
    void Wake() override;
};

}  // namespace KluvUI

namespace KluvBehaviour {

/// The sprite at the index on the node's sprite renderer; an empty entry clears it.
class BhvSpriteIndex : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvSpriteIndex";

    std::vector<std::string> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int _index = 0;

    static void Describe(engine::TypeInfo<BhvSpriteIndex>& type);
    int Index() const { return _index; }
    void SetIndex(int value);
    /// Shows the stored index.
    void Wake() override;
};

/// The picture at the index for every sprite renderer drawn with the same shared material as the
/// one on this node, so a whole set of objects changes its look at once. Renderers with a
/// material of their own are left alone.
class BhvTextureIndex : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvTextureIndex";

    /// Full sprite names; an empty entry changes nothing.
    std::vector<std::string> textures;
    int _index = 0;

    static void Describe(engine::TypeInfo<BhvTextureIndex>& type);
    int Index() const { return _index; }
    void SetIndex(int value);
};

}  // namespace KluvBehaviour
