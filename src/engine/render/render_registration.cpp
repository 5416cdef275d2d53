/*
 * Connects render types to the resource library and the type registry. A sprite request loads its
 * atlas through the same library and copies one frame out of it, while atlases and pictures are
 * resolved to files and loaded directly. Each loader returns null on failure and writes the reason
 * only when the caller passed an error string.
 */
#include "engine/render/render_registration.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/inspect.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

std::shared_ptr<SpriteAtlas> LoadAtlas(Resources& resources, std::string_view path, std::string* error) {
    auto file = resources.Resolve(path, {".json"});
    if (!file) {
        if (error) *error = fmt::format("no atlas file {}.json", path);
        return nullptr;
    }
    return SpriteAtlas::Load(file->string(), error);
}

std::shared_ptr<Sprite> LoadSprite(Resources& resources, std::string_view path, std::string* error) {
    size_t slash = path.find('/');
    // Exactly one slash with text on both sides passes: "ui/close" does, while "ui", "/close",
    // "ui/" and "ui/a/b" are refused.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size() ||
        path.find('/', slash + 1) != std::string_view::npos) {
        if (error) *error = "a sprite is named atlas/frame";
        return nullptr;
    }
    // The atlas is a resource of its own, so its file and picture are read once for all frames,
    // and a broken or missing one is reported once in its own words.
    std::string atlasPath = fmt::format("atlases/{}", path.substr(0, slash));
    auto atlas = resources.Load<SpriteAtlas>(atlasPath);
    if (!atlas) {
        if (error) *error = fmt::format("the atlas {} cannot be loaded", atlasPath);
        return nullptr;
    }
    // The frame pointer is used only while the local atlas pointer is held; the copy made below
    // does not depend on it.
    const Sprite* frame = atlas->Find(path.substr(slash + 1));
    if (!frame) {
        if (error) *error = fmt::format("the atlas {} has no frame '{}'", atlasPath, path.substr(slash + 1));
        return nullptr;
    }
    // A copy holds the atlas texture by itself, so the sprite outlives a cleared library.
    return std::make_shared<Sprite>(*frame);
}

std::shared_ptr<Texture> LoadTexture(Resources& resources, std::string_view path, std::string* error) {
    // The empty suffix stands for the path as written, for names that already carry their
    // extension.
    auto file = resources.Resolve(path, {".png", ".jpg", ".jpeg", ""});
    if (!file) {
        if (error) *error = fmt::format("no picture {}", path);
        return nullptr;
    }
    auto texture = Texture::Load(file->string(), {}, error);
    // Named by the path it was asked for, not by the resolved file.
    if (texture) texture->SetName(std::string(path));
    return texture;
}

}  // namespace

void RegisterRenderLoaders(Resources& resources) {
    resources.RegisterLoader<SpriteAtlas>(LoadAtlas);
    resources.RegisterLoader<Sprite>(LoadSprite);
    resources.RegisterLoader<Texture>(LoadTexture);
}

void RegisterRenderResources(Resources& resources, [[maybe_unused]] Renderer& renderer) {
    RegisterRenderLoaders(resources);
}

void RegisterRenderComponents() {
    TypeRegistry::Register<SceneCamera>(SceneCamera::kTypeName);
    TypeRegistry::Register<SpriteRenderer>(SpriteRenderer::kTypeName);
    // Guards the inspector entry alone, so that a repeated call does not add it twice; the two
    // type registrations above run on every call.
    static bool inspectorAdded = false;
    if (!inspectorAdded) {
        inspectorAdded = true;
        Inspector::Add<SpriteRenderer>([](const SpriteRenderer& renderer, nlohmann::ordered_json& out) {
            out["sprite"] = renderer.SpriteName();
        });
    }
}

}  // namespace engine
