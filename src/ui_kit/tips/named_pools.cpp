/*
 * Routes a finished node either to the installed return or, while none is installed, to a search
 * of the scene's pools.
 */
#include "ui_kit/tips/named_pools.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "utils/pool_easy.h"

namespace KluvUI {
namespace {

PoolReturn& Installed() {
    static PoolReturn give;
    return give;
}

void FindAndReturn(std::string_view pool, engine::Node* node) {
    auto& scenes = engine::Engine::Current().Scenes();
    for (auto* found : scenes.FindObjectsOfType<KluvBehaviour::BhvEasyPool>(true)) {
        if (found->GetNode()->Name() == pool) {
            found->Put(node);
            // Stops at the first match, so when two pools share the name only one receives the
            // node.
            return;
        }
    }
    engine::Destroy(node);
}

}  // namespace

void SetPoolReturn(PoolReturn give) {
    // The shutdown hook is added on the step from empty to installed; swapping one return for
    // another adds no second hook.
    const bool first = !Installed();
    Installed() = std::move(give);
    // The return belongs to the engine it was installed in, like every other process-long state.
    if (first && Installed() && engine::Engine::Exists())
        engine::Engine::Current().AtShutdown([] { Installed() = nullptr; });
}

void ReturnToNamedPool(std::string_view pool, engine::Node* node) {
    if (!node || !node->IsAlive() || !engine::Engine::Exists()) return;
    if (Installed())
        Installed()(pool, node);
    else
        FindAndReturn(pool, node);
}

}  // namespace KluvUI
