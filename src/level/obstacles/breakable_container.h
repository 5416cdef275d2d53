#pragma once
// An ice shell with a fruit frozen inside. When the layout first shows it, the fruit turns into the
// kind an order of its family asks for; when the shell breaks, that fruit drops into the pile.
//
//   {"name": "shell", "BreakableContainer": {"type": 3, "spriteRenderers": ["ice"], "spriteItem": "fruit"},
//    "children": [{"name": "ice", "SpriteRenderer": {}}, {"name": "fruit", "SpriteRenderer": {},
//    "BhvAtlasFrame": {"atlas": "fruit"}}]}
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "level/obstacles/breakable_obstacle_base.h"

class BreakableContainer : public BreakableObstacleBase {
public:
    static constexpr std::string_view kTypeName = "BreakableContainer";

    /// What the shell holds; fruit is the only kind.
    enum class E_ItemUnshelledType { Fruit = 0 };

    E_ItemUnshelledType unshelledType = E_ItemUnshelledType::Fruit;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    /// The fruit inside; its sprite's frame name is the fruit's type id.
    engine::Ref<engine::SpriteRenderer> spriteItem;
    /// Cleared, the fruit inside stays the kind the layout drew.
    bool isAutoSynchronizingToTask = true;

    static void Describe(engine::TypeInfo<BreakableContainer>& type);

    /// The type id the fruit inside shows, if it shows one.
    std::optional<int> HeldTypeId() const;

    void RefreshSprite() override;
    void HandleBroken() override;
    void Init() override { BreakableObstacleBase::Init(); }

    void OnEnable() override;

private:
    void SynchronizeToTask();
    bool matched_ = false;
};
