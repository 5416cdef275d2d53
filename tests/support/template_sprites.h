#pragma once
// The pictures that shipped template and scene files name, and which of them no built atlas holds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace test_support {

/// Adds every picture the data names: "sprite" and "pressedSprite" texts and "sprites" lists.
inline void CollectSprites(const nlohmann::json& json, std::set<std::string>& out) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if ((key == "sprite" || key == "pressedSprite") && value.is_string())
                out.insert(value.get<std::string>());
            if (key == "sprites" && value.is_array())
                for (const auto& name : value)
                    if (name.is_string()) out.insert(name.get<std::string>());
            CollectSprites(value, out);
        }
    } else if (json.is_array()) {
        for (const auto& item : json) CollectSprites(item, out);
    }
}

/// The same for a file; false when it cannot be read.
inline bool CollectSpritesFromFile(const std::filesystem::path& file, std::set<std::string>& out) {
    std::ifstream in(file);
    if (!in) return false;
    CollectSprites(nlohmann::json::parse(in), out);
    return true;
}

/// The same for the template files <folder>/<name>.json of each name; a file that cannot be read
/// fails the test, with its name.
template <class Names>
void CollectTemplateSprites(const std::filesystem::path& folder, const Names& names,
                            std::set<std::string>& out) {
    for (const auto& name : names)
        EXPECT_TRUE(CollectSpritesFromFile(folder / (std::string(name) + ".json"), out)) << name;
}
inline void CollectTemplateSprites(const std::filesystem::path& folder,
                                   std::initializer_list<const char*> names, std::set<std::string>& out) {
    CollectTemplateSprites<std::initializer_list<const char*>>(folder, names, out);
}

/// The pictures ("atlas/frame") whose atlas under <build>/assets/atlases lacks them, or is missing.
inline std::vector<std::string> MissingAtlasFrames(const std::set<std::string>& sprites,
                                                   const std::filesystem::path& build) {
    std::vector<std::string> missing;
    for (const std::string& sprite : sprites) {
        const auto slash = sprite.find('/');
        std::ifstream atlas(build / "assets/atlases" / (sprite.substr(0, slash) + ".json"));
        if (slash == std::string::npos || !atlas ||
            !nlohmann::json::parse(atlas)["frames"].contains(sprite.substr(slash + 1)))
            missing.push_back(sprite);
    }
    return missing;
}

}  // namespace test_support
