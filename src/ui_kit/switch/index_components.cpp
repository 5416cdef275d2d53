/*
 * Turns a stored integer into one visible choice per component: a sprite, colour, pivot, position
 * or shared picture. In each SetIndex the value goes through ClampIndex, the chosen entry is
 * applied to the target, and the index is stored last. Targets are found on the node in Wake or on
 * the first SetIndex, whichever runs first. Only BhvSpriteIndex applies its stored index in Wake;
 * the others change nothing visible until SetIndex is called.
 */
#include "ui_kit/switch/index_components.h"

#include "engine/scene/scene.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

void UIFrameIndex::Describe(engine::TypeInfo<UIFrameIndex>& type) {
    type.Field("sprites", &UIFrameIndex::sprites)
        .Field("lockedSize", &UIFrameIndex::lockedSize)
        .Field("targetImage", &UIFrameIndex::targetImage)
        .Field("_index", &UIFrameIndex::_index)
        .Method("SetIndex", &UIFrameIndex::SetIndex);
}

void UIFrameIndex::Wake() {
    if (!targetImage) targetImage = GetNode()->GetComponent<engine::UiImage>();
}

void UIFrameIndex::SetIndex(int value) {
    // With three sprites, 7 becomes 2 and -1 becomes 0. An empty list gives 0, so the requested
    // value is not kept for a list filled later.
    value = ClampIndex(value, sprites.size());
    // The same lookup as in Wake, repeated so that SetIndex also works when it is called before
    // the component wakes.
    if (!targetImage) targetImage = GetNode()->GetComponent<engine::UiImage>();
    engine::UiImage* image = targetImage.Get();
    // The list must be tested before it is indexed, because the clamped value is 0 even when there
    // is no entry 0.
    if (image && !sprites.empty() && !sprites[static_cast<size_t>(value)].empty()) {
        image->SetSprite(sprites[static_cast<size_t>(value)]);
        if (!lockedSize) image->SetNativeSize();
    }
    // Stored even when no sprite was set, so Index() can name an entry while the image still shows
    // an earlier one.
    _index = value;
}

void UIColorIndex::Describe(engine::TypeInfo<UIColorIndex>& type) {
    type.Field("colors", &UIColorIndex::colors)
        .Field("type", &UIColorIndex::type)
        .Field("_index", &UIColorIndex::_index)
        .Field("colorEvent", &UIColorIndex::colorEvent)
        .Field("curColor", &UIColorIndex::curColor)
        .Field("forEachChild", &UIColorIndex::forEachChild)
        .Method("SetIndex", &UIColorIndex::SetIndex);
}

// Only reads the list: neither the node nor _index changes.
glm::vec4 UIColorIndex::GetColor(int i) const {
    if (colors.empty()) return glm::vec4(1.f);
    return colors[static_cast<size_t>(ClampIndex(i, colors.size()))];
}

void UIColorIndex::SetIndex(int value) {
    value = ClampIndex(value, colors.size());
    if (!colors.empty()) {
        const glm::vec4 colour = colors[static_cast<size_t>(value)];
        engine::Node* node = GetNode();
        // forEachChild matters for the first two kinds only. A node without a matching component
        // is skipped, and the index is still stored below.
        switch (type) {
            case TYPE::UIElement:
                if (forEachChild) {
                    for (engine::Graphic* graphic : node->GetComponentsInChildren<engine::Graphic>())
                        graphic->SetColor(colour);
                } else if (auto* graphic = node->GetComponent<engine::Graphic>()) {
                    graphic->SetColor(colour);
                }
                break;
            case TYPE::Shadow:
                if (forEachChild) {
                    for (engine::TextLabel* label : node->GetComponentsInChildren<engine::TextLabel>())
                        label->SetShadowColor(colour);
                } else if (auto* label = node->GetComponent<engine::TextLabel>()) {
                    label->SetShadowColor(colour);
                }
                break;
            case TYPE::Event:
                // Set before the event is raised, so a listener that reads curColor already finds
                // the new colour.
                curColor = colour;
                colorEvent.Invoke(colour);
                break;
        }
    }
    _index = value;
}

void UIPivotIndex::Describe(engine::TypeInfo<UIPivotIndex>& type) {
    type.Field("pivots", &UIPivotIndex::pivots)
        .Field("_index", &UIPivotIndex::_index)
        .Method("SetIndex", &UIPivotIndex::SetIndex);
}

void UIPivotIndex::Wake() { _rect = GetNode()->Rect(); }

glm::vec2 UIPivotIndex::GetPivot(int i) const {
    if (pivots.empty()) return {0.5f, 0.5f};
    return pivots[static_cast<size_t>(ClampIndex(i, pivots.size()))];
}

// Without a rect or without pivots only the index is stored, 0 in the case of an empty list.
void UIPivotIndex::SetIndex(int value) {
    value = ClampIndex(value, pivots.size());
    if (!_rect) _rect = GetNode()->Rect();
    if (_rect && !pivots.empty()) _rect->SetPivot(pivots[static_cast<size_t>(value)]);
    _index = value;
}

void UIPositionIndex::Describe(engine::TypeInfo<UIPositionIndex>& type) {
    type.Field("postions", &UIPositionIndex::postions)
        .Field("afterAwake", &UIPositionIndex::afterAwake)
        .Field("targetTransform", &UIPositionIndex::targetTransform)
        .Field("_index", &UIPositionIndex::_index)
        .Method("SetIndex", &UIPositionIndex::SetIndex);
}

void UIPositionIndex::Wake() {
    // Opens the gate that SetIndex tests before it moves the target. An index stored earlier is
    // not applied here; the target moves at the next SetIndex.
    afterAwake = true;
    if (!targetTransform) targetTransform = GetNode();
}

void UIPositionIndex::SetIndex(int value) {
    value = ClampIndex(value, postions.size());
    // Before waking, the target may still be unresolved, and the node keeps the position it has.
    if (afterAwake && !postions.empty())
        if (engine::Node* target = targetTransform.Get())
            target->SetLocalPosition(postions[static_cast<size_t>(value)]);
    _index = value;
}

}  // namespace KluvUI

namespace KluvBehaviour {

void BhvSpriteIndex::Describe(engine::TypeInfo<BhvSpriteIndex>& type) {
    type.Field("sprites", &BhvSpriteIndex::sprites)
        .Field("spriteRenderer", &BhvSpriteIndex::spriteRenderer)
        .Field("_index", &BhvSpriteIndex::_index)
        .Method("SetIndex", &BhvSpriteIndex::SetIndex);
}

void BhvSpriteIndex::Wake() {
    if (!spriteRenderer) spriteRenderer = GetNode()->GetComponent<engine::SpriteRenderer>();
    // Shows the stored choice without waiting for a caller, and also brings _index into range: 5
    // with three sprites is stored as 2.
    SetIndex(_index);
}

void BhvSpriteIndex::SetIndex(int value) {
    // Returns before the store, so an empty list leaves _index as it was, unlike the KluvUI
    // components, which store 0.
    if (sprites.empty()) return;
    value = KluvUI::ClampIndex(value, sprites.size());
    if (!spriteRenderer) spriteRenderer = GetNode()->GetComponent<engine::SpriteRenderer>();
    // An empty entry shows nothing.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetSprite(sprites[static_cast<size_t>(value)]);
    _index = value;
}

void BhvTextureIndex::Describe(engine::TypeInfo<BhvTextureIndex>& type) {
    type.Field("textures", &BhvTextureIndex::textures)
        .Field("_index", &BhvTextureIndex::_index)
        .Method("SetIndex", &BhvTextureIndex::SetIndex);
}

namespace {
// Walks depth first and appends to out without clearing it: a node's own renderers come before
// those of its children.
void CollectRenderers(engine::Node* node, std::vector<engine::SpriteRenderer*>& out) {
    for (engine::SpriteRenderer* renderer : node->GetComponents<engine::SpriteRenderer>())
        out.push_back(renderer);
    for (engine::Node* child : node->Children()) CollectRenderers(child, out);
}
}  // namespace

void BhvTextureIndex::SetIndex(int value) {
    value = KluvUI::ClampIndex(value, textures.size());
    engine::SpriteRenderer* own = GetNode()->GetComponent<engine::SpriteRenderer>();
    // The renderer on this node is required, since its material decides which others change.
    // Without it only the index is stored.
    if (!textures.empty() && own && !textures[static_cast<size_t>(value)].empty()) {
        const std::string& picture = textures[static_cast<size_t>(value)];
        // What shares the material is found in the scenes' trees, inactive objects included.
        std::vector<engine::SpriteRenderer*> renderers;
        engine::Node* root = GetNode()->Root();
        // A renderer with its own material shares with nobody, so the walk is skipped. Otherwise
        // the whole tree under the root is visited on every call, a cost that grows with the
        // scene.
        if (own->HasOwnMaterial())
            renderers.push_back(own);
        else
            CollectRenderers(root, renderers);
        // The identity test comes first because a renderer with its own material would fail the
        // second condition and never get its picture. The rest match by material name.
        for (engine::SpriteRenderer* renderer : renderers)
            if (renderer == own ||
                (!renderer->HasOwnMaterial() && renderer->MaterialName() == own->MaterialName()))
                renderer->SetSprite(picture);
    }
    _index = value;
}

}  // namespace KluvBehaviour
