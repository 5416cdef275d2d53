#include "game/game_host.h"

#include <algorithm>
#include <chrono>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/audio_manager.h"
#include "backend/analytics_manager.h"
#include "backend/bridges/analytics_sdk.h"
#include "backend/http/backend_endpoints.h"
#include "backend/os_ad_config.h"
#include "backend/os_game_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/java/java_interop.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/net/web_client.h"
#include "engine/net/web_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/render/picture_preloader.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_system.h"
#include "game/registration.h"
#include "home/ui_loading.h"
#include "standins/demo_backend/demo_backend.h"
#include "standins/desktop_host/desktop_host.h"

namespace game {
namespace {

constexpr const char* kFirstScene = "Loading";
// The loading screen's atlas shows once a launch: it is preloaded like the others but not kept.
constexpr const char* kLaunchAtlas = "atlases/loading";
/// The screen the art is drawn for, in pixels.
constexpr int kArtWidth = 1080, kArtHeight = 1920;

}  // namespace

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::unique_ptr<GameHost> GameHost::Create(const Options& options, std::string* error) {
    std::unique_ptr<GameHost> host(new GameHost());
    if (!host->Start(options, error)) return nullptr;
    return host;
}

bool GameHost::Start(const Options& options, std::string* error) {
    // Pictures pass through buffers of many megabytes while they load. Left to itself the C library
    // raises its threshold for mapping such buffers after the first is freed, so later ones come
    // from the heap and stay resident after use; a fixed threshold hands each back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    auto data = engine::PrepareDataDir(options.dataDir, error);
    if (!data) return false;
    dataDir_ = *data;
    OSGameManager::sharedIconFolder = dataDir_ / "icons";

    if (options.playtest) {
        auto clock = std::make_unique<engine::SimulatedClock>(options.nowMs.value_or(1'767'225'600'000));
        simulated_ = clock.get();
        simulatedNowMs_ = std::make_shared<std::atomic<int64_t>>(clock->UnixMs());
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<engine::SystemClock>();
    }

    std::string storeError;
    prefs_ = engine::PreferenceStore::Open(dataDir_ / "preferences.sqlite", &storeError);
    if (!prefs_) {
        if (error) *error = "cannot open the preference store in " + dataDir_.string() + ": " + storeError;
        return false;
    }
    if (options.prefsFile) {
        std::ifstream in(*options.prefsFile);
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(in);
        } catch (const std::exception&) {
            if (error) *error = options.prefsFile->string() + ": not a JSON object of preference values";
            return false;
        }
        std::string applyError;
        if (!prefs_->ApplyJson(json, &applyError)) {
            if (error) *error = options.prefsFile->string() + ": " + applyError;
            return false;
        }
        prefs_->Commit();
    }

    engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    if (options.playtest) {
        windowOptions.headless = true;
        if (!windowOptions.width) windowOptions.width = 540, windowOptions.height = 960;
    }
    window_ = engine::Window::Create(windowOptions, error);
    if (!window_) return false;
    // The art is drawn for a 1080 x 1920 screen. A window at most half of that each way shows at
    // most one in two of its pixels, so the pictures are kept at half size, in a quarter of the
    // memory. The choice holds for the run: a window made larger later shows them enlarged.
    engine::Texture::SetFileDivisor(
        window_->Width() * 2 <= kArtWidth && window_->Height() * 2 <= kArtHeight ? 2 : 1);
    renderer_ = engine::Renderer::Create(*window_, error);
    if (!renderer_) return false;

    audio_ = options.playtest ? engine::AudioDevice::OpenSilent() : engine::AudioDevice::OpenDefault();

    std::filesystem::path assets = options.assetDir.value_or(ExecutableDir() / "assets");
    resources_ =
        std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{assets, assets / "data"});

    engine::EngineServices services;
    services.clock = clock_.get();
    services.prefs = prefs_.get();
    services.seed = options.seed.value_or(0);
    services.loadJson = [resources = resources_.get()](std::string_view path, std::string* why) {
        return resources->Json(path, why);
    };
    engine_ = std::make_unique<engine::Engine>(services);
    renderSystem_ = std::make_unique<engine::RenderSystem>(*window_, *renderer_);
    audioSystem_ = std::make_unique<engine::AudioSystem>(*audio_);
    web_ = std::make_unique<engine::WebClient>();
    webSystem_ = std::make_unique<engine::WebSystem>(*web_);
    engine::Input().SetTextInputHook([window = window_.get()](bool on) { window->SetTextInput(on); });
    RegisterEverything(*resources_, *renderer_, *audio_);
    // Every atlas is decoded on a worker from the start and uploaded one a frame while the loading
    // screen shows, so no later scene waits for a picture.
    preloader_ = std::make_unique<engine::PicturePreloader>();
    for (const std::string& atlas : resources_->List("atlases", ".json")) {
        const auto json = resources_->Resolve(atlas, {".json"});
        const auto description = resources_->Json(atlas);
        if (!json || !description || !description->is_object() || !description->contains("image") ||
            !(*description)["image"].is_string())
            continue;
        // Only a picture beside or below its description, as the atlas itself accepts.
        const std::filesystem::path image((*description)["image"].get<std::string>());
        if (image.empty() || !image.is_relative() ||
            std::find(image.begin(), image.end(), std::filesystem::path("..")) != image.end())
            continue;
        const std::filesystem::path picture = json->parent_path() / image;
        // Atlases sharing one picture upload it with the first listed; the others find it loaded.
        preloadedAtlas_.emplace(picture.lexically_normal().string(), atlas);
    }
    // The largest pictures first: they take longest, and a small one a scene asks for before the
    // worker reaches it is decoded at once on the spot.
    std::vector<std::pair<std::uintmax_t, std::string>> bySize;
    for (const auto& [picture, atlas] : preloadedAtlas_) {
        std::error_code unreadable;
        const std::uintmax_t size = std::filesystem::file_size(picture, unreadable);
        bySize.emplace_back(unreadable ? 0 : size, picture);
    }
    std::sort(bySize.begin(), bySize.end(), std::greater<>());
    std::vector<std::string> pictures;
    for (auto& [size, picture] : bySize) pictures.push_back(std::move(picture));
    preloader_->Queue(pictures);
    std::string_view music = AudioManager::PATH_BGM;
    if (music.ends_with('/')) music.remove_suffix(1);
    musicToLoad_ = resources_->List(music, ".wav");
    if (!options.settings.adConfigOverride.empty() &&
        !OSAdConfigManager::Instance().ApplyOverride(
            nlohmann::ordered_json::parse(options.settings.adConfigOverride), error))
        return false;
    // With the debug switch the events go to a file in the data folder; otherwise nowhere.
    AnalyticsManager::I().SetSdk(MakeShippedAnalyticsSdk(dataDir_));

    dispatcher_ = std::make_unique<engine::MainThreadDispatcher>();
    desktopHost_ = std::make_unique<standins::DesktopHost>();
    desktopHost_->SetRestartHandler([this] {
        restartRequested_ = true;
        engine_->RequestQuit();
    });
    engine::java::SetRuntime(desktopHost_.get());
    ConnectBackend(options.settings);

    // Every run starts at the loading screen, which brings up the earning layer; a scene asked for
    // on the command line opens in place of home once it is done.
    UILoading::SetNextScene(options.scene.empty() ? UILoading::kHomeScene : options.scene);
    if (!engine_->Scenes().LoadScene(kFirstScene)) {
        if (error)
            *error = std::string("the scene ") + kFirstScene + " cannot be loaded (see the problems above)";
        return false;
    }
    return true;
}

void GameHost::ConnectBackend(const Settings& settings) {
    BackendEndpoints& endpoints = BackendEndpoints::Current();
    endpoints = {};
    if (settings.backend == "offline") {
        endpoints.offline = true;
    } else if (settings.backend == "remote") {
        endpoints.baseUrl = settings.baseUrl;
        endpoints.pushUrl = settings.pushUrl;
        endpoints.keys = {settings.aesKey, settings.signSalt};
        endpoints.caFile = settings.caFile;
    } else {
        demoBackend_ = std::make_unique<DemoBackend>();
        DemoBackendOptions options;
        // On the simulated clock, orders are reviewed in game time, as the player sees it pass.
        if (simulatedNowMs_) options.clock = [now = simulatedNowMs_] { return now->load(); };
        std::string why;
        if (demoBackend_->Start(dataDir_ / "demo-backend", std::move(options), &why)) {
            endpoints = demoBackend_->Endpoints();
        } else {
            // The game still plays without its backend: every call fails and start-up goes on.
            engine::Log::Warn("the demo backend did not start: {}", why);
            demoBackend_.reset();
        }
    }
}

void ExecuteAgain(char** argv) {
    ::execv("/proc/self/exe", argv);
    std::perror("cannot start again");
}

void GameHost::UploadPreloaded() {
    if (!preloader_) {
        if (musicToLoad_.empty()) return;
        if (auto clip = resources_->Load<engine::AudioClip>(musicToLoad_.back()))
            keptMusic_.push_back(std::move(clip));
        musicToLoad_.pop_back();
        return;
    }
    if (auto picture = preloader_->NextDecoded()) {
        const std::string& atlas = preloadedAtlas_[*picture];
        auto loaded = resources_->Load<engine::SpriteAtlas>(atlas);
        if (loaded && atlas != kLaunchAtlas) keptAtlases_.push_back(std::move(loaded));
        // Whatever the atlas did not take (it was loaded already, or its description is broken).
        preloader_->Take(*picture);
    }
    if (preloader_->Outstanding() == 0) preloader_.reset();
}

void GameHost::ReleaseAfterSceneChange() {
    const std::string& active = engine_->Scenes().ActiveName();
    if (active == lastScene_) return;
    lastScene_ = active;
    resources_->ReleaseUnused();
}

GameHost::~GameHost() {
    preloader_.reset();
    // The engine ends before the window and renderer whose resources its objects hold.
    if (engine_) engine_->Shutdown();
    engine::java::SetRuntime(nullptr);
    desktopHost_.reset();
    dispatcher_.reset();
    webSystem_.reset();
    web_.reset();
    // The server waits for idle connections, so the client's go first.
    if (demoBackend_) demoBackend_->Stop();
    demoBackend_.reset();
    audioSystem_.reset();
    renderSystem_.reset();
    engine_.reset();
    keptAtlases_.clear();
    resources_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
    if (prefs_) prefs_->Commit();
}

bool GameHost::QuitRequested() const { return engine_->QuitRequested(); }

void GameHost::Inject(const engine::InputEvent& event) { pending_.push_back(event); }

void GameHost::StepSimulated(bool draw) {
    // Whatever the native side has queued lands in this frame, so same-seed runs stay the same.
    desktopHost_->WaitIdle();
    window_->PollEvents(pending_);
    engine::Input().Feed(pending_);
    pending_.clear();
    // While an answer is awaited, a simulated frame lasts as long as a real one, so servers keep up.
    lastPacingMs_ = 0;
    if (webSystem_->InFlight() > 0) {
        const auto begin = std::chrono::steady_clock::now();
        usleep(1'000'000 / 60);
        lastPacingMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    simulated_->Advance(1.0 / 60);
    simulatedNowMs_->store(simulated_->UnixMs());
    UploadPreloaded();
    engine_->Frame(1.0 / 60, draw);
    ReleaseAfterSceneChange();
    if (draw) window_->Swap();
}

int GameHost::RunInteractive() {
    while (!engine_->QuitRequested()) {
        window_->PollEvents(pending_);
        for (auto& event : pending_) {
            if (event.type == engine::InputType::Quit) engine_->RequestQuit();
            if (event.type == engine::InputType::Resized)
                renderSystem_->OnWindowResized(event.width, event.height);
        }
        engine::Input().Feed(pending_);
        pending_.clear();
        UploadPreloaded();
        engine_->FrameFromClock(60);
        ReleaseAfterSceneChange();
        window_->Swap();
    }
    return 0;
}

}  // namespace game
