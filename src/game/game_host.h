#pragma once
// Everything the game runs on, set up in order and torn down in reverse: data folder, preference
// store, window, renderer, sound, resources, the engine and its systems, and the first scene.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/input_event.h"
#include "game/options.h"

namespace engine {
class AudioDevice;
class AudioSystem;
class WebClient;
class WebSystem;
class Clock;
class Engine;
class PreferenceStore;
class RenderSystem;
class Renderer;
class Resources;
class SimulatedClock;
class Window;
}  // namespace engine

namespace game {

class GameHost {
public:
    /// Sets everything up. On failure returns null with one line saying what is missing (no
    /// display, no OpenGL ES 3, an unwritable data folder).
    static std::unique_ptr<GameHost> Create(const Options& options, std::string* error);
    ~GameHost();

    /// The interactive loop: frames paced to 60 a second, sleeping between them, until quit.
    int RunInteractive();
    /// One frame of exactly 1/60 s on the simulated clock (the playtest driver).
    void StepSimulated(bool draw);
    /// Hands window-space input to the engine as if the window had reported it.
    void Inject(const engine::InputEvent& event);

    engine::Engine& GetEngine() { return *engine_; }
    engine::Window& GetWindow() { return *window_; }
    engine::RenderSystem& GetRenderSystem() { return *renderSystem_; }
    engine::PreferenceStore& Prefs() { return *prefs_; }
    engine::Resources& GetResources() { return *resources_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    bool QuitRequested() const;

private:
    GameHost() = default;
    bool Start(const Options& options, std::string* error);

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Clock> clock_;
    engine::SimulatedClock* simulated_ = nullptr;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::AudioSystem> audioSystem_;
    std::unique_ptr<engine::WebClient> web_;
    std::unique_ptr<engine::WebSystem> webSystem_;
    std::vector<engine::InputEvent> pending_;
};

/// The folder of the running executable (its assets lie beside it).
std::filesystem::path ExecutableDir();

}  // namespace game
