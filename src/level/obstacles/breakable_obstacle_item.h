#pragma once
// Plain ice: cracks and shrinks under hits, and shatters with a sound and a burst of shards.
#include <string_view>

#include "level/obstacles/breakable_obstacle_base.h"

class BreakableObstacleItem : public BreakableObstacleBase {
public:
    static constexpr std::string_view kTypeName = "BreakableObstacleItem";

    static void Describe(engine::TypeInfo<BreakableObstacleItem>& type) {
        type.Base<BreakableObstacleBase>();
    }

    /// Odd hits left show the cracked picture, even ones the intact one; each refresh creaks.
    void RefreshSprite() override;
    void HandleBroken() override;
};

/// The picture for a number of hits left: cracked when odd, intact when even; empty when that
/// picture is not set.
const std::string& ObstaclePictureFor(const BreakableObstacleBase& obstacle);
