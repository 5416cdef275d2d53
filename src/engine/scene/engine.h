#pragma once
// The engine: the frame loop, its clock, the scenes, and the systems that plug into each phase.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/random_source.h"

namespace engine {

class Clock;
class Component;
class Node;
class PreferenceStore;
class SceneManager;

/// The frame's clock as components read it.
struct Time {
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    double deltaTime = 0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double fixedDeltaTime = 0.02;  // one physics step
    double fixedTime = 0;          // scaled time of the last physics step
    double maximumDeltaTime = 1.0 / 3;
    double timeScale = 1;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

/// A part of the engine that runs at fixed phases of the frame (physics, tweens, layout, drawing).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Input() {}
    virtual void PhysicsStep(double /*dt*/) {}
    virtual void AfterPhysicsStep() {}
    virtual void Animate(double /*dt*/, double /*unscaledDt*/) {}
    virtual void Layout() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    /// Before every object goes at shutdown.
    virtual void Shutdown() {}
};

/// What the outside hands the engine at start, so tests can run it on a simulated clock.
struct EngineServices {
    Clock* clock = nullptr;            // required
    PreferenceStore* prefs = nullptr;  // optional: committed once a frame
    uint64_t seed = 0;                 // the global random generator's seed (0: from the clock)
    /// Loads a JSON asset by resource path ("scenes/Home", "templates/ui/button"). On failure it
    /// returns null and says why.
    std::function<std::shared_ptr<const nlohmann::ordered_json>(std::string_view path, std::string* error)>
        loadJson;
};

class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const Time& GetTime() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    SceneManager& Scenes() { return *scenes_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Clock& GetClock() { return *services_.clock; }
    PreferenceStore* Prefs() { return services_.prefs; }
    RandomSource& Random() { return random_; }
    const EngineServices& Services() const { return services_; }
    std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view path,
                                                           std::string* error = nullptr);

    /// Systems run in the order added; the engine does not own them.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    template <class T>
    T* GetSystem() const {
        for (auto* system : systems_)
            if (auto* found = dynamic_cast<T*>(system)) return found;
        return nullptr;
    }

    /// One frame of `dt` real seconds. `draw` runs the drawing phase.
    void Frame(double dt, bool draw = true);
    /// One frame timed by the clock (the real loop); sleeps until the frame's start is due. The
    /// rate is `targetFps` until the game sets a target of its own (below).
    void FrameFromClock(double targetFps, bool draw = true);
    /// The rate the real loop paces itself to from now on; 0 or less, or `kUncapped`, runs frames
    /// back to back. Frames stepped by hand (`Frame`) are never paced.
    static constexpr int kUncapped = 2147483647;
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// The rate set by the game, or nothing while the loop's own rate holds.
    std::optional<int> TargetFrameRate() const { return targetFrameRate_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Runs the quit hooks and ends every object. Called by the destructor when not done before.
    void Shutdown();
    /// Work run at the very end of Shutdown, last added first: process-long state (singletons, the
    /// event bus, systems made on first use) ends with the engine, so the next one starts clean.
    void AtShutdown(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

    // Statistics.
    /// Milliseconds of the last frame spent outside drawing, and in drawing (real time).
    double LastLogicMs() const { return lastLogicMs_; }
    double LastDrawMs() const { return lastDrawMs_; }
    size_t NodeCount() const;

    // Used by nodes and components.
    void Register(Component* component);
    void QueueDestroy(Object* object, double delay);
    void Bury(std::unique_ptr<Node> node);
    void Bury(std::unique_ptr<Component> component);
    void AddInvoke(Component* component, std::string method, double delay, double repeat);
    void CancelInvokes(const Component* component, std::string_view method);  // empty: all
    bool IsInvoking(const Component* component, std::string_view method) const;

private:
    struct Invoke {
        Ref<Component> target;
        std::string method;
        double due;
        double repeat;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    /// A component in one of the engine's walks, with its place in the order of creation.
    struct Listed {
        uint64_t order;
        Ref<Component> component;
    };
    void RunStarts();
    template <class F>
    void ForEachRunning(std::vector<Listed>& list, uint8_t skip, F&& call);
    void RunInvokes();
    void RunDestroys(bool endOfFrame);
    void FreeGraveyard();

    EngineServices services_;
    Time time_;
    Scheduler scheduler_;
    RandomSource random_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void()>> shutdownHooks_;
    std::vector<Ref<Component>> components_;
    // Subsets of components_, in its order (the order of creation): those not started yet, and
    // the started ones whose per-frame hooks may do something (a component leaves a walk once its
    // hook turns out to be the empty default). Most components have no hooks, and many in pools
    // never start, so the walks stay short.
    std::vector<Listed> unstarted_, updating_, lateUpdating_, stepping_;
    uint64_t nextOrder_ = 0;
    uint64_t releasesSeen_ = 0;
    std::vector<Invoke> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    double lastLogicMs_ = 0, lastDrawMs_ = 0;
    double nextFrameAt_ = -1;
    double lastClock_ = -1;
    std::optional<int> targetFrameRate_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
