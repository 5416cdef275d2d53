/*
 * Builds the one set of seams on first use and drops it with the engine, so the next call starts
 * again with every seam unset.
 */
#include "level/level_links.h"

#include <memory>

#include "utils/singleton.h"

LevelLinks& LevelLinks::I() {
    static std::unique_ptr<LevelLinks> instance;
    if (!instance) {
        instance = std::make_unique<LevelLinks>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
    }
    return *instance;
}
