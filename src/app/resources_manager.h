/*
 * Gives the folder prefixes as compile-time constants; each ends in a slash, so a file name can be
 * appended directly, and the class itself keeps no state and describes no fields.
 */
#pragma once
// Resource folders of pictures the game may load by path.
#include <string_view>

#include "utils/singleton.h"

class ResourcesManager : public KluvUtils::SingletonBehaviour<ResourcesManager> {
public:
    static constexpr std::string_view kTypeName = "ResourcesManager";
    static constexpr const char* SPRITE_LOAD_PATH = "atlases/";
    static constexpr const char* TEMPLATE_LOAD_PATH = "templates/";
    static constexpr const char* PAPER_LOAD_PATH = "art/backgrounds/";
    static constexpr const char* PREVIEW_PATH = "art/previews/";

    static void Describe(engine::TypeInfo<ResourcesManager>&) {}
};
