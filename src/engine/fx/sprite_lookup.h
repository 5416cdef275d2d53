#pragma once
// Sprites by their full name "atlas/frame", from the running game's resources.
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// The sprite of that name, or null: for an empty name, without a resource library, or when the
/// library has none (it reports a missing one once).
std::shared_ptr<const Sprite> FindSprite(std::string_view name);

}  // namespace engine
