#pragma once
// Data assets that hold one list each, set in JSON files and loaded by resource path:
//
//   {"colors": ["#FF8A3D", [0.2, 0.6, 1, 1]]}                    a ColorArray
//   {"positions": [[0, 1.5, 0], [2, 0, -1]]}                      a PositionArray
//   {"objectList": ["house/counter_2", "house/lamp"]}             an ObjectListAsset (templates)
//   {"sprites": ["ui/coin", "home/star"]}                         a SpriteListAsset
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/ui/graphic_asset_ref.h"

namespace engine {
class Clipboard;
}

struct ColorArray {
    std::vector<glm::vec4> colors;

    /// The list as program source, one colour a line, put on the clipboard (and returned).
    std::string GenerateColorCode(engine::Clipboard& clipboard) const;
    /// The same through the desktop's clipboard.
    std::string GenerateColorCode() const;
    /// The source text alone.
    std::string ColorCode() const;

    static void Describe(engine::TypeInfo<ColorArray>& type) { type.Field("colors", &ColorArray::colors); }
};

struct PositionArray {
    std::vector<glm::vec3> positions;

    static void Describe(engine::TypeInfo<PositionArray>& type) {
        type.Field("positions", &PositionArray::positions);
    }
};

/// Templates by their path under templates/; a template's name is the last part of its path.
struct ObjectListAsset {
    std::vector<std::string> objectList;

    /// The first template of that name, or null.
    const std::string* GetByName(std::string_view name) const;
    static std::string_view NameOf(std::string_view templatePath);

    static void Describe(engine::TypeInfo<ObjectListAsset>& type) {
        type.Field("objectList", &ObjectListAsset::objectList);
    }
};

struct SpriteListAsset {
    std::vector<engine::AssetRef<engine::Sprite>> sprites;

    /// The sprite at that place, loaded on first use; null past the end or when it is missing.
    std::shared_ptr<engine::Sprite> SpriteAt(size_t index);

    static void Describe(engine::TypeInfo<SpriteListAsset>& type) {
        type.Field("sprites", &SpriteListAsset::sprites);
    }
};

/// Reads a list asset of type T from its JSON file. A missing or bad file is reported with its
/// path and gives nothing; a bad entry is reported and the rest of the list still loads.
template <class T>
std::optional<T> LoadListAsset(std::string_view path);

extern template std::optional<ColorArray> LoadListAsset<ColorArray>(std::string_view);
extern template std::optional<PositionArray> LoadListAsset<PositionArray>(std::string_view);
extern template std::optional<ObjectListAsset> LoadListAsset<ObjectListAsset>(std::string_view);
extern template std::optional<SpriteListAsset> LoadListAsset<SpriteListAsset>(std::string_view);
