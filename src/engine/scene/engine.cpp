/*
 * Drives the game one frame at a time and decides when objects start, run and die. A registered
 * component waits in unstarted_ until RunStarts puts it into the three hook walks, which it leaves
 * once dead or found to have only the default hook. Destruction has two stages: the hooks run
 * first and the object moves to a graveyard, which Frame empties near its end, so pointers still
 * on the call stack stay valid until then.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineServices services) : services_(std::move(services)) {
    assert(!g_engine && "one engine at a time");
    assert(services_.clock && "the engine needs a clock");
    // Set before the scene manager is built, so that code run by its constructor can already call
    // Current.
    g_engine = this;
    random_.Seed(services_.seed ? services_.seed : static_cast<uint64_t>(services_.clock->UnixMs()));
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Comes before g_engine is cleared, since the hooks it runs may call Current.
    Shutdown();
    g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no engine is running");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

std::shared_ptr<const nlohmann::ordered_json> Engine::LoadJson(std::string_view path, std::string* error) {
    if (!services_.loadJson) {
        if (error) *error = "no asset loader";
        return nullptr;
    }
    return services_.loadJson(path, error);
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::Register(Component* component) {
    components_.emplace_back(component);
    // Orders only grow, so appending keeps this list sorted by creation.
    unstarted_.push_back({nextOrder_++, Ref<Component>(component)});
}

template <class F>
void Engine::ForEachRunning(std::vector<Listed>& list, uint8_t skip, F&& call) {
    // A snapshot: components added during the walk wait for the next one.
    const size_t count = list.size();
    bool leaving = false;
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* component = list[i].component.Get();
        if (!component) {
            leaving = true;
        } else if (component->IsActiveAndEnabled()) {
            // Even one destroyed during its call is freed only at the end of the frame.
            call(component);
            leaving = leaving || (component->Skipped() & skip);
        }
    }
    // Erasing waits until the walk is over, since removing an entry earlier would shift the rest
    // and make the index skip one.
    if (leaving)
        std::erase_if(list, [skip](const Listed& listed) {
            const Component* component = listed.component.Get();
            return !component || (component->Skipped() & skip);
        });
}

void Engine::RunStarts() {
    const size_t count = unstarted_.size();
    bool leaving = false;
    for (size_t i = 0; i < count && i < unstarted_.size(); ++i) {
        // A copy, because Start may add components and so reallocate unstarted_.
        const Listed listed = unstarted_[i];
        Component* component = listed.component.Get();
        if (!component) {
            leaving = true;
        } else if (component->IsActiveAndEnabled()) {
            // The erase below goes by this mark. An inactive or disabled component stays in the
            // list and is tried again next frame.
            component->MarkStarted();
            // A started component joins the hooks' walks in the place its creation gives it.
            for (std::vector<Listed>* walk : {&updating_, &lateUpdating_, &stepping_}) {
                // With orders 2 and 7 in the walk, a component of order 5 that starts late goes
                // between them.
                auto place =
                    std::upper_bound(walk->begin(), walk->end(), listed.order,
                                     [](uint64_t order, const Listed& other) { return order < other.order; });
                walk->insert(place, listed);
            }
            component->Start();
            leaving = true;
        }
    }
    if (leaving)
        std::erase_if(unstarted_, [](const Listed& listed) {
            const Component* component = listed.component.Get();
            return !component || component->Started();
        });
}

void Engine::Frame(double dt, bool draw) {
    if (shutDown_) return;
    using Steady = std::chrono::steady_clock;
    const auto frameStart = Steady::now();
    Steady::duration drawTime{};
    time_.unscaledDeltaTime = dt;
    // The cut comes before the scaling: with a limit of 1/3 and a scale of 2, a dt of 1 s moves
    // the game by 2/3 s, while unscaledTime gains the full second. This also bounds the fixed
    // steps below.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;
    scheduler_.SetClock(time_.time, time_.frameCount);

    // Each phase walks a copy, so a system may add or remove systems during its call; the change
    // counts from the next phase.
    for (auto* system : std::vector(systems_)) system->Input();

    // Fixed steps catch up with the scaled time; their hooks run even while the simulation is manual.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
        // Time left over stays for later frames: with steps of 0.02, going from 0 to 0.05 runs two
        // steps and leaves 0.01. The 1e-9 keeps a rounding error from putting off a step that is
        // due.
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inPhysicsStep = true;
        for (auto* system : std::vector(systems_)) system->PhysicsStep(time_.fixedDeltaTime);
        // RunStarts, further down, fills stepping_, so a component gets its first PhysicsStep in a
        // later frame than its Start.
        ForEachRunning(stepping_, Component::kSkipPhysicsStep, [](Component* c) { c->PhysicsStep(); });
        scheduler_.Tick(WakePhase::PhysicsStep, time_.time, time_.frameCount);
        for (auto* system : std::vector(systems_)) system->AfterPhysicsStep();
        time_.inPhysicsStep = false;
    }

    RunStarts();
    ForEachRunning(updating_, Component::kSkipUpdate, [](Component* c) { c->Update(); });
    // Coming after Update, this also makes the calls that Update asked for with no delay; those
    // from LateUpdate wait for the next frame.
    RunInvokes();
    scheduler_.Tick(WakePhase::Update, time_.time, time_.frameCount);
    for (auto* system : std::vector(systems_)) system->Animate(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachRunning(lateUpdating_, Component::kSkipLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (auto* system : std::vector(systems_)) system->Layout();
    if (draw) {
        const auto drawStart = Steady::now();
        for (auto* system : std::vector(systems_)) system->Draw();
        drawTime = Steady::now() - drawStart;
    }
    scheduler_.Tick(WakePhase::EndOfFrame, time_.time, time_.frameCount);
    for (auto* system : std::vector(systems_)) system->EndFrame();

    RunDestroys(true);
    scenes_->ApplyPending();
    FreeGraveyard();
    // Only a frame that destroyed something can leave references to the dead in the list.
    if (const uint64_t releases = ObjectTable::Releases(); releases != releasesSeen_) {
        releasesSeen_ = releases;
        std::erase_if(components_, [](const Ref<Component>& ref) { return !ref; });
    }
    if (services_.prefs) services_.prefs->Commit();
    auto ms = [](Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    lastDrawMs_ = ms(drawTime);
    lastLogicMs_ = ms(Steady::now() - frameStart - drawTime);
}

void Engine::FrameFromClock(double targetFps, bool draw) {
    // The game's own target replaces the argument. A rate of 0 or less gives a period of 0, which
    // means no waiting.
    if (targetFrameRate_) targetFps = *targetFrameRate_ >= kUncapped ? 0 : *targetFrameRate_;
    Clock& clock = *services_.clock;
    double now = clock.Seconds();
    if (nextFrameAt_ > now) {
        clock.SleepUntil(nextFrameAt_);
        now = clock.Seconds();
    }
    // The first frame has no predecessor to measure from; an uncapped one counts as 1/60 s.
    double dt = lastClock_ < 0 ? 1.0 / (targetFps > 0 ? targetFps : 60) : now - lastClock_;
    lastClock_ = now;
    // The next start counts from the planned time, not the actual one, so small delays do not add
    // up: at 50 fps, a frame planned for 1.000 that wakes at 1.003 puts the next at 1.020.
    double period = targetFps > 0 ? 1.0 / targetFps : 0;
    // A frame that ran late starts the next one at once instead of trying to catch up.
    nextFrameAt_ = nextFrameAt_ < 0 ? now + period : std::max(nextFrameAt_ + period, now);
    Frame(std::max(0.0, dt), draw);
}

void Engine::QueueDestroy(Object* object, double delay) {
    if (!object || !object->IsAlive()) return;
    // Without a delay, -1 lies below the clock, which starts at 0, so the entry is due at the next
    // pass. A delay of 2 at time 10 is due at 12.
    destroys_.push_back({Ref<Object>(object), delay > 0 ? time_.time + delay : -1});
}

void Engine::RunDestroys(bool endOfFrame) {
    if (!endOfFrame) return;
    // Moved out first, as OnDestroy may queue more; those entries join the new list and wait for
    // the next frame's pass.
    auto due = std::move(destroys_);
    destroys_.clear();
    for (auto& entry : due) {
        if (entry.due > time_.time) {
            destroys_.push_back(std::move(entry));
            continue;
        }
        if (Object* object = entry.target.Get()) DestroyImmediate(object);
    }
}

void Engine::Bury(std::unique_ptr<Node> node) { buriedNodes_.push_back(std::move(node)); }
void Engine::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Engine::FreeGraveyard() {
    // Freeing may run destructors that bury more; loop until the graveyard stays empty.
    while (!buriedNodes_.empty() || !buriedComponents_.empty()) {
        // The locals free their contents at the end of each pass, so anything buried meanwhile
        // goes into the emptied members and not into a vector being destroyed.
        auto nodes = std::move(buriedNodes_);
        auto components = std::move(buriedComponents_);
        buriedNodes_.clear();
        buriedComponents_.clear();
    }
}

void Engine::AddInvoke(Component* component, std::string method, double delay, double repeat) {
    invokes_.push_back(
        {Ref<Component>(component), std::move(method), time_.time + std::max(0.0, delay), repeat});
}

void Engine::CancelInvokes(const Component* component, std::string_view method) {
    std::erase_if(invokes_, [&](const Invoke& invoke) {
        Component* target = invoke.target.Get();
        return target == component && (method.empty() || invoke.method == method);
    });
}

bool Engine::IsInvoking(const Component* component, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& invoke) {
        return invoke.target.Get() == component && (method.empty() || invoke.method == method);
    });
}

void Engine::RunInvokes() {
    // Due calls are collected first and made afterwards, because a called method may add or cancel
    // entries and invalidate the iterator.
    std::vector<Invoke> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (!it->target) {
            it = invokes_.erase(it);
        } else if (it->due <= time_.time) {
            due.push_back(*it);
            if (it->repeat > 0) {
                // Counts from the due time, not from now, so the rhythm does not drift. A frame
                // makes at most one call per entry: due at 1.0 with a repeat of 0.1, at time 1.35
                // it runs once and is next due at 1.1, so the following frame calls it again.
                it->due += it->repeat;
                ++it;
            } else {
                it = invokes_.erase(it);
            }
        } else {
            ++it;
        }
    }
    for (auto& invoke : due) {
        Component* target = invoke.target.Get();
        if (!target) continue;
        const TypeInfoBase* type = target->Type();
        if (const MethodInfo* method = type ? type->FindMethod(invoke.method) : nullptr)
            method->call(target->Self(), {});
    }
}

size_t Engine::NodeCount() const {
    size_t count = 0;
    std::vector<Node*> stack = scenes_->AllRoots();
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        // Skipping a dead node leaves out its children too; inactive nodes are counted.
        if (!node->IsAlive()) continue;
        ++count;
        for (size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->GetChild(i));
    }
    return count;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Walked by index with the size read each time, as OnQuit may add components and reallocate
    // the list.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* component = components_[i].Get()) component->OnQuit();
    for (auto* system : std::vector(systems_)) system->Shutdown();
    scenes_->DestroyEverything();
    // Cleared after the scenes, since destroy hooks can still queue calls and destroys.
    invokes_.clear();
    destroys_.clear();
    scheduler_.Clear();
    FreeGraveyard();
    components_.clear();
    unstarted_.clear();
    updating_.clear();
    lateUpdating_.clear();
    stepping_.clear();
    systems_.clear();
    auto hooks = std::move(shutdownHooks_);
    shutdownHooks_.clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

void Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (auto* node = dynamic_cast<Node*>(object)) node->SetDestroying();
    Engine::Current().QueueDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    Engine* engine = Engine::Exists() ? &Engine::Current() : nullptr;
    if (auto* node = dynamic_cast<Node*>(object)) {
        node->DestroyTree();
        std::unique_ptr<Node> owned = node->DetachFromParent();
        if (owned && engine) engine->Bury(std::move(owned));
        return;
    }
    // Whatever is not a node is taken to be a component, so an Object of another kind must not be
    // passed in.
    auto* component = static_cast<Component*>(object);
    component->RunDestroy();
    if (Node* node = component->GetNode()) {
        auto& list = node->OwnedComponents();
        // Searched after RunDestroy, because OnDestroy may change the list and invalidate an
        // earlier iterator. Nothing is found when a hook has already removed this component.
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            if (engine) engine->Bury(std::move(owned));
        }
    }
}

}  // namespace engine
