/*
 * Backs the list assets: a loader turns a JSON file into one of the list structs, and the structs
 * offer lookups on what was read. Sprites are resolved one at a time when asked for, with the
 * result kept in the list's own reference. The colour list can also be written out as source text
 * and copied to a clipboard.
 */
#include "app/list_assets.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

std::string ColorArray::ColorCode() const {
    std::string code = " public static Color[] TeamColors = new Color[]{\n";
    // fmt prints each channel in its shortest exact form, as a person would type it.
    for (const glm::vec4& c : colors) code += fmt::format("new Color({},{},{},{}),\n", c.r, c.g, c.b, c.a);
    // Each colour line already ends in a line break, so a blank line comes before the closing
    // brace. An empty list still gives the opening and closing text.
    code += "\n};";
    return code;
}

std::string ColorArray::GenerateColorCode(engine::Clipboard& clipboard) const {
    std::string code = ColorCode();
    clipboard.SetText(code);
    engine::Log::Info("复制代码成功");
    return code;
}

std::string ColorArray::GenerateColorCode() const {
    engine::SdlClipboard clipboard;
    return GenerateColorCode(clipboard);
}

// "house/lamp" gives "lamp", and a path without a slash is its own name. The result is a view into
// the argument, so the path must outlive it.
std::string_view ObjectListAsset::NameOf(std::string_view templatePath) {
    size_t slash = templatePath.rfind('/');
    return slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
}

// The pointer leads into `objectList` and holds only until that list changes. Templates in
// different folders may share a last part; the earlier entry wins.
const std::string* ObjectListAsset::GetByName(std::string_view name) const {
    for (const std::string& path : objectList)
        if (NameOf(path) == name) return &path;
    return nullptr;
}

std::shared_ptr<engine::Sprite> SpriteListAsset::SpriteAt(size_t index) {
    if (index >= sprites.size()) return nullptr;
    // Taken by reference so that the resolved sprite is stored in the list; a copy would be looked
    // up again on every call.
    engine::AssetRef<engine::Sprite>& ref = sprites[index];
    if (!ref.resolved) {
        engine::Resources* resources = engine::Resources::Current();
        if (!resources) return nullptr;  // looked up again once there is a library
        // An empty name is settled as null without asking the library.
        ref.Set(ref.name.empty() ? nullptr : resources->Load<engine::Sprite>(ref.name), ref.name);
    }
    return ref.asset;
}

// The body lives in this source file, so another list type needs its own explicit instantiation
// below and a matching extern declaration in the header.
template <class T>
std::optional<T> LoadListAsset(std::string_view path) {
    std::string error;
    auto json = engine::Engine::Current().LoadJson(path, &error);
    // Only an unreadable file gives no value; a file that reads but has an empty list gives an
    // asset with nothing in it.
    if (!json) {
        engine::Problems::Report(fmt::format("List asset {} cannot be read: {}", path, error));
        return std::nullopt;
    }
    T asset;
    // A bad entry is reported by the reader with its place in the file; the others still count.
    engine::FromJson(*json, asset, &error, std::string(path));
    return asset;
}

template std::optional<ColorArray> LoadListAsset<ColorArray>(std::string_view);
template std::optional<PositionArray> LoadListAsset<PositionArray>(std::string_view);
template std::optional<ObjectListAsset> LoadListAsset<ObjectListAsset>(std::string_view);
template std::optional<SpriteListAsset> LoadListAsset<SpriteListAsset>(std::string_view);
