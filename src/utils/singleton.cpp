/*
 * Hands a reset to the running engine's shutdown; without an engine, drops it.
 */
#include "utils/singleton.h"

namespace KluvUtils {

void ResetWithEngine(std::function<void()> reset) {
    if (engine::Engine::Exists()) engine::Engine::Current().AtShutdown(std::move(reset));
}

}  // namespace KluvUtils
