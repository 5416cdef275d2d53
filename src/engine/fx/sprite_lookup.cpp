/*
 * Turns a sprite name into a shared sprite through the current resource library; an empty name
 * gives null silently, a missing library is reported.
 */
#include "engine/fx/sprite_lookup.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"

namespace engine {

std::shared_ptr<const Sprite> FindSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    Resources* resources = Resources::Current();
    if (!resources) {
        Problems::Report("Missing sprite " + std::string(name) + ": no resource library");
        return nullptr;
    }
    return resources->Load<Sprite>(name);
}

}  // namespace engine
