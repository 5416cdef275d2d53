#pragma once
// The tap receiver of a board sprite: a press that began on the sprite's collider and is released
// over it becomes a bus event, unless the tap fell on the UI or the level's orders are all full.
// The world picker of the level scene delivers the click; the node's name says what was tapped.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

class SpriteClick : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "SpriteClick";
    static constexpr std::string_view kPropNodeTag = "propItem";

    static void Describe(engine::TypeInfo<SpriteClick>&) {}

    void OnPointerClick(engine::PointerEvent& event) override;
    /// What a click does, without the pointer: posts "SpriteClick_FruitItem" or
    /// "SpriteClick_PropItem" with the node, or nothing.
    void HandleClick();
};
