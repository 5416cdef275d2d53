#pragma once
// What the render folder adds to the engine's registries: its component types, and loaders that
// give sprites by name from the atlases the asset build writes.
namespace engine {

class Renderer;
class Resources;

/// Registers loaders with the library:
///   SpriteAtlas  "atlases/ui"  - atlases/ui.json and the picture it names, read once;
///   Sprite       "ui/close"    - frame "close" of the atlas "atlases/ui".
/// The atlas pictures become textures, so the renderer's GL context must be current whenever a
/// sprite is first asked for; taking the renderer here says so.
void RegisterRenderResources(Resources& resources, Renderer& renderer);
/// The loaders alone: atlases, sprites ("atlas/frame") and pictures (".png", ".jpg").
void RegisterRenderLoaders(Resources& resources);

/// Registers SceneCamera and SpriteRenderer with the type registry (and what tools may read of
/// them), so that scene data can name them.
void RegisterRenderComponents();

}  // namespace engine
