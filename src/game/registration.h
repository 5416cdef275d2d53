#pragma once
// The one place that knows every component type: registers them all with the engine.

namespace engine {
class AudioDevice;
class Renderer;
class Resources;
}  // namespace engine

namespace game {

/// Registers every component type and every resource loader of the engine and the game.
void RegisterEverything(engine::Resources& resources, engine::Renderer& renderer, engine::AudioDevice& audio);

/// What the playtest driver's tree shows of each kind of component (texts, sprites, tappable).
void RegisterInspectors();

}  // namespace game
