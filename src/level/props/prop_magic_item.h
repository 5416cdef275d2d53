#pragma once
// The magic bottle lying in the pile: a tap pours it out, and a handful of fruit of other kinds
// turn into its own fruit, each reached by a trail from the rainbow button.
//
//   {"name": "propItemMagic", "PropMagicItem": {"propType": 9, "spriteAtlas": "props", "spItem": "pic"}}
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/render/sprite_renderer.h"
#include "level/prop_item.h"

class PropMagicItem : public PropItem {
public:
    static constexpr std::string_view kTypeName = "PropMagicItem";
    static constexpr int kLeastConverted = 4;
    /// One past the most fruit converted.
    static constexpr int kMostConvertedEnd = 7;
    static constexpr float kFlightGap = 0.01f;
    static constexpr float kTrailSpeed = 20.f;
    /// How far the middle of a trail's curve strays from the straight line, each way.
    static constexpr float kBend = 2.f;
    static constexpr float kEndAfter = 0.75f;
    static constexpr const char* kLandSound = "place_new";

    /// The atlas of the bottle pictures, named "magic_" and the fruit family.
    std::string spriteAtlas = "props";
    engine::Ref<engine::SpriteRenderer> spItem;
    /// The fruit it turns others into; below 100 it converts nothing.
    int typeId = -1;

    static void Describe(engine::TypeInfo<PropMagicItem>& type);

    bool HasValidType() const { return typeId >= 100; }
    /// Takes the fruit type id and shows the bottle of its family.
    void RefreshSprite(int inTypeId);
    void TriggerBegin_Effects() override;
    /// Nothing in play starts the conversion this way; a tap goes through the effects.
    void Trigger_InGame() {}
    engine::Routine HandleProp_rainbow();
};
