/*
 * Holds the running tweens and advances them once per Animate, with free functions that reach the
 * current engine's system. While Animate walks tweens_, walking_ sends new tweens to added_ and
 * makes Compact do nothing; afterwards the two lists are merged and dead tweens dropped. Bulk
 * calls go through ForEachLive and can therefore be made from a tween's own callbacks. Tweens with
 * a parent are passed over and removed, since their sequence drives them.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {

// The system of the engine that made it last. An engine that shut down has let go of it; the
// next System() call replaces it.
std::unique_ptr<TweenSystem> g_system;

}  // namespace

// Discard rather than Kill, so no onKill runs while the system is being destroyed.
TweenSystem::~TweenSystem() {
    for (auto& core : tweens_) core->Discard();
    for (auto& core : added_) core->Discard();
}

Tween TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
    // Made before core is moved into a list. After shutdown the caller still gets a handle, but to
    // a tween already marked killed.
    Tween handle(core);
    if (shutDown_) {
        core->Discard();
        return handle;
    }
    (walking_ ? added_ : tweens_).push_back(std::move(core));
    return handle;
}

template <class F>
int TweenSystem::ForEachLive(F&& act) const {
    // Acting may run callbacks that add or kill tweens: walk copies, skip what died meanwhile.
    int count = 0;
    for (const auto* list : {&tweens_, &added_}) {
        // The copy shares ownership, so a core stays valid here even if a callback makes Compact
        // erase it from the list.
        auto snapshot = *list;
        for (auto& core : snapshot)
            if (!core->Killed() && !core->parent && act(*core)) ++count;
    }
    return count;
}

// With `complete`, a tween that calls this from its own callback finishes only after its current
// update, yet it is counted now.
int TweenSystem::Kill(const TweenId& id, bool complete) {
    if (!id.IsSet()) return 0;
    int count = ForEachLive([&](detail::TweenCore& core) {
        if (!(core.id == id)) return false;
        complete ? core.RequestComplete(true) : core.Kill();
        return true;
    });
    Compact();
    return count;
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
    // Without this check, null would match the tweens whose target reads as null.
    if (!target) return 0;
    int count = ForEachLive([&](detail::TweenCore& core) {
        if (core.target.Get() != target) return false;
        complete ? core.RequestComplete(true) : core.Kill();
        return true;
    });
    Compact();
    return count;
}

int TweenSystem::KillAll(bool complete) {
    int count = ForEachLive([&](detail::TweenCore& core) {
        complete ? core.RequestComplete(true) : core.Kill();
        return true;
    });
    Compact();
    return count;
}

int TweenSystem::CompleteAll(const TweenId& id) {
    if (!id.IsSet()) return 0;
    int count = ForEachLive([&](detail::TweenCore& core) {
        // A completed tween with autoKill off stays in the list; it is skipped so that the count
        // covers only tweens that were still to finish.
        if (!(core.id == id) || core.Complete()) return false;
        core.RequestComplete(false);
        return true;
    });
    Compact();
    return count;
}

// A null id means every live tween, whereas an empty id matches none. Tweens already paused are
// not counted. Nothing dies here, so no Compact is needed.
int TweenSystem::PauseAll(const TweenId* id) {
    return ForEachLive([&](detail::TweenCore& core) {
        if ((id && !(core.id == *id)) || core.Paused()) return false;
        core.SetPaused(true);
        return true;
    });
}

int TweenSystem::PlayAll(const TweenId* id) {
    return ForEachLive([&](detail::TweenCore& core) {
        if ((id && !(core.id == *id)) || !core.Paused()) return false;
        core.SetPaused(false);
        return true;
    });
}

// Looks in added_ too, so a tween made by a callback is found within the same frame. No callback
// runs here, so the lists need no copies.
bool TweenSystem::IsTweening(const TweenId& id) const {
    if (!id.IsSet()) return false;
    for (const auto* list : {&tweens_, &added_})
        for (auto& core : *list)
            if (!core->Killed() && !core->parent && !core->Complete() && core->id == id) return true;
    return false;
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&tweens_, &added_})
        for (auto& core : *list) count += !core->Killed() && !core->parent;
    return count;
}

void TweenSystem::Compact() {
    // Only between walks: the walk indexes the list and the callbacks it runs may kill.
    if (walking_) return;
    // A tween that a sequence has taken over since it was added leaves here as well. added_ needs
    // no sweep, because Animate moves it into tweens_ first.
    std::erase_if(tweens_, [](auto& core) { return core->Killed() || core->parent; });
}

void TweenSystem::Animate(double dt, double unscaledDt) {
    if (shutDown_) return;
    Compact();
    walking_ = true;
    // By index over a list that does not grow during the walk (new tweens wait in added_), so a
    // kill from any callback neither skips nor repeats another tween's update.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        detail::TweenCore* core = tweens_[i].get();
        // Checked again despite the Compact above, as callbacks earlier in this walk may have
        // killed the tween or given it a parent.
        if (core->Killed() || core->parent) continue;
        // Comes before the pause check, so a paused tween also dies with its target or owner.
        if (!core->GuardsAlive()) {
            core->Kill();
            continue;
        }
        if (core->Paused() || core->Complete()) continue;
        core->Advance(core->unscaled ? unscaledDt : dt);
    }
    // Must be cleared before the last Compact, which would otherwise return without removing
    // anything.
    walking_ = false;
    for (auto& core : added_) tweens_.push_back(std::move(core));
    added_.clear();
    Compact();
}

void TweenSystem::Shutdown() {
    // The scene is about to go: drop every tween without running callbacks into it.
    shutDown_ = true;
    // Marks the cores killed before the lists let go of them, so one still held elsewhere cannot
    // advance again.
    for (auto& core : tweens_) core->Discard();
    for (auto& core : added_) core->Discard();
    tweens_.clear();
    added_.clear();
    if (Engine::Exists()) Engine::Current().RemoveSystem(this);
}

namespace tween {

// g_system owns the object while the engine is handed a plain pointer. Replacing g_system destroys
// the previous system, whose destructor discards what it still holds.
TweenSystem& System() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<TweenSystem>()) return *system;
    g_system = std::make_unique<TweenSystem>();
    engine.AddSystem(g_system.get());
    return *g_system;
}

TweenSystem* FindSystem() { return Engine::Exists() ? Engine::Current().GetSystem<TweenSystem>() : nullptr; }

Tween Launch(std::shared_ptr<detail::TweenCore> core) {
    // A null core gives an empty handle quietly; only a missing engine is logged.
    if (!core) return {};
    if (!Engine::Exists()) {
        Log::Error("A tween was made with no engine running");
        return {};
    }
    return System().Add(std::move(core));
}

// Like the calls below, it uses FindSystem instead of System, so acting on tweens never creates a
// system; without one the answer is 0 or false.
int Kill(const TweenId& id, bool complete) {
    auto* system = FindSystem();
    return system ? system->Kill(id, complete) : 0;
}

int KillTweensOf(const Object* target, bool complete) {
    auto* system = FindSystem();
    return system ? system->KillTweensOf(target, complete) : 0;
}

int KillAll(bool complete) {
    auto* system = FindSystem();
    return system ? system->KillAll(complete) : 0;
}

bool IsTweening(const TweenId& id) {
    auto* system = FindSystem();
    return system && system->IsTweening(id);
}

int CompleteAll(const TweenId& id) {
    auto* system = FindSystem();
    return system ? system->CompleteAll(id) : 0;
}

int PauseAll() {
    auto* system = FindSystem();
    return system ? system->PauseAll(nullptr) : 0;
}

int PauseAll(const TweenId& id) {
    auto* system = FindSystem();
    return system ? system->PauseAll(&id) : 0;
}

int PlayAll() {
    auto* system = FindSystem();
    return system ? system->PlayAll(nullptr) : 0;
}

int PlayAll(const TweenId& id) {
    auto* system = FindSystem();
    return system ? system->PlayAll(&id) : 0;
}

size_t ActiveCount() {
    auto* system = FindSystem();
    return system ? system->ActiveCount() : 0;
}

}  // namespace tween
}  // namespace engine
