#pragma once
// Where toasts and effects hand themselves back by pool name. The scene's pool manager lives in a
// higher layer, so it installs its own return here; until it does, a pool is found as a node of
// that name carrying a BhvEasyPool. A name that no pool carries destroys the node, so none leaks.
#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace KluvUI {

using PoolReturn = std::function<void(std::string_view pool, engine::Node* node)>;

/// Replaces the return for the running engine; null goes back to the search by node name.
void SetPoolReturn(PoolReturn give);
/// Hands the node to the pool of that name, or destroys it when there is no such pool.
void ReturnToNamedPool(std::string_view pool, engine::Node* node);

}  // namespace KluvUI
