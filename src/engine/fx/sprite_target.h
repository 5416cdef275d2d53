#pragma once
// What a drawing component implements so that an animator's sprite track can change its picture.
// A component without it is still reached when its type describes a method "SetSprite" that takes
// the sprite's name, or else a field "sprite" holding it.
#include <string_view>

namespace engine {

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    /// Shows the sprite called "atlas/frame".
    virtual void SetSpriteByName(std::string_view name) = 0;
};

}  // namespace engine
