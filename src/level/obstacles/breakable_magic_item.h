#pragma once
// The lunch box: when it breaks it opens, and a handful of fruit of other kinds fly out of it and
// turn into its own fruit. Then it shrinks away.
//
//   {"name": "lunchBox", "BreakableMagicItem": {"type": 1, "spItem": "fruit", "topRoot": "lid"}}
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/render/sprite_renderer.h"
#include "level/obstacles/breakable_obstacle_base.h"

class BreakableMagicItem : public BreakableObstacleBase {
public:
    static constexpr std::string_view kTypeName = "BreakableMagicItem";
    static constexpr int kLeastConverted = 4;
    /// One past the most fruit converted.
    static constexpr int kMostConvertedEnd = 7;
    static constexpr float kFlightGap = 0.01f;
    static constexpr float kShrinkAfter = 0.75f;
    static constexpr float kShrinkTime = 0.45f;

    /// The atlas whose frames are the fruit, named by type id.
    std::string spriteAtlas = "fruit";
    engine::Ref<engine::SpriteRenderer> spItem;
    /// The lid, hidden when the box opens.
    engine::Ref<engine::Node> topRoot;
    /// The fruit it turns others into; below 100 it converts nothing.
    int typeId = -1;

    static void Describe(engine::TypeInfo<BreakableMagicItem>& type);

    bool HasValidType() const { return typeId >= 100; }

    void RefreshSprite() override;
    void HandleBroken() override;
    void TriggerBegin_Effects() {}
    void Trigger_InGame() {}
    /// Opens, sends the flights, shrinks and breaks; runs on the layout.
    engine::Routine HandleProp_rainbow();

private:
    /// The shared end of the base break, for the opening that ends it later.
    void BaseBreak() { BreakableObstacleBase::HandleBroken(); }
    void SendFlight(engine::Node* fruit, glm::vec3 from);
};
