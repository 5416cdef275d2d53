#pragma once
// Everything the game runs on, set up in order and torn down in reverse: data folder, preference
// store, window, renderer, sound, resources, the engine and its systems, and the first scene.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/input_event.h"
#include "game/options.h"

class DemoBackend;
namespace standins {
class DesktopHost;
}  // namespace standins

namespace engine {
class AudioClip;
class AudioDevice;
class MainThreadDispatcher;
class AudioSystem;
class WebClient;
class WebSystem;
class Clock;
class Engine;
class PicturePreloader;
class SpriteAtlas;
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
    /// How long the last simulated step stood still so that servers keep up (0 when nothing was
    /// awaited): time that belongs to the outside world, not to the frame.
    double LastPacingMs() const { return lastPacingMs_; }
    /// Hands window-space input to the engine as if the window had reported it.
    void Inject(const engine::InputEvent& event);

    engine::Engine& GetEngine() { return *engine_; }
    engine::Window& GetWindow() { return *window_; }
    engine::RenderSystem& GetRenderSystem() { return *renderSystem_; }
    engine::PreferenceStore& Prefs() { return *prefs_; }
    engine::Resources& GetResources() { return *resources_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    bool QuitRequested() const;
    /// The native layer asked for the process to start afresh (the caller re-executes it once the
    /// host is gone).
    bool RestartRequested() const { return restartRequested_; }
    /// The stand-in of the native layer.
    standins::DesktopHost& NativeHost() { return *desktopHost_; }
    /// The demo backend, when the settings chose it and it started.
    DemoBackend* Demo() { return demoBackend_.get(); }

private:
    GameHost() = default;
    bool Start(const Options& options, std::string* error);
    /// Fills the backend endpoints from the settings, starting the demo backend when asked.
    void ConnectBackend(const Settings& settings);
    /// Makes a texture of one atlas the worker has decoded, so that no scene's first frame decodes
    /// pictures; ends the worker once every atlas is in. Then reads one piece of music a frame, so
    /// that no scene's first frame reads its music either.
    void UploadPreloaded();
    /// Once the active scene has changed, lets go of the assets only the scene that went used.
    void ReleaseAfterSceneChange();

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Clock> clock_;
    engine::SimulatedClock* simulated_ = nullptr;
    /// The simulated wall clock as the demo backend's threads read it; moved on every frame.
    std::shared_ptr<std::atomic<int64_t>> simulatedNowMs_;
    double lastPacingMs_ = 0;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::PicturePreloader> preloader_;
    /// The atlas resource of each picture file being preloaded.
    std::map<std::string, std::string> preloadedAtlas_;
    /// The preloaded atlases, held for the whole run so that no scene waits for them again.
    std::vector<std::shared_ptr<engine::SpriteAtlas>> keptAtlases_;
    /// The music still to read, and the music read: held for the whole run, as the atlases are.
    std::vector<std::string> musicToLoad_;
    std::vector<std::shared_ptr<engine::AudioClip>> keptMusic_;
    std::string lastScene_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::AudioSystem> audioSystem_;
    std::unique_ptr<engine::WebClient> web_;
    std::unique_ptr<engine::WebSystem> webSystem_;
    std::unique_ptr<engine::MainThreadDispatcher> dispatcher_;
    std::unique_ptr<standins::DesktopHost> desktopHost_;
    std::unique_ptr<DemoBackend> demoBackend_;
    bool restartRequested_ = false;
    std::vector<engine::InputEvent> pending_;
};

/// Replaces the process with a fresh run of the same program and arguments; returns only when that
/// fails.
void ExecuteAgain(char** argv);

/// The folder of the running executable (its assets lie beside it).
std::filesystem::path ExecutableDir();

}  // namespace game
