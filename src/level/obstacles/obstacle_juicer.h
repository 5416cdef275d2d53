#pragma once
// The juicer: a jar of one fruit's juice with a ring that shows the hits left. When it breaks, its
// juice pours in five flights into the cup whose order wants that fruit family.
//
//   {"name": "juicer", "ObstacleJuicer": {"type": 2, "maxTimes": 3, "mBrokenTimes": 3, "spriteItem": "body",
//    "spriteSuffer": "surface", "spriteCircle": "ring", "spriteBrokenArr": ["", "obstacles/ring1", ...]}}
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "level/obstacles/breakable_obstacle_base.h"

class ObstacleJuicer : public BreakableObstacleBase {
public:
    static constexpr std::string_view kTypeName = "ObstacleJuicer";
    static constexpr int kJuiceFlights = 5;

    /// The ring's picture by hits left (0 .. maxTimes); an empty entry keeps what is shown.
    std::vector<std::string> spriteBrokenArr;
    engine::Ref<engine::SpriteRenderer> spriteItem;
    engine::Ref<engine::SpriteRenderer> spriteSuffer;
    engine::Ref<engine::SpriteRenderer> spriteCircle;
    int juicerTypeId = 0;

    static void Describe(engine::TypeInfo<ObstacleJuicer>& type);

    void Init() override;
    void RefreshSprite() override;
    void HandleBroken() override;
    /// Tints the juice in the colours of the order of its fruit.
    void RefreshWaterColor();
};
