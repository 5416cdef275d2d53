#pragma once
// The engine system that owns and runs every tween, and the calls that act on tweens by id.
#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace engine {

/// Runs in the engine's animation phase. A tween whose target or owner has been destroyed is
/// killed, without completing, before it would next update; an inactive target does not stop it.
/// Tweens made during the walk (by callbacks) start moving on the next frame.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    /// Takes the tween and plays it from the next update.
    Tween Add(std::shared_ptr<detail::TweenCore> core);

    /// Each returns how many live tweens it acted on. Ids match only tweens the system runs
    /// itself (a tween inside a sequence goes with its sequence).
    int Kill(const TweenId& id, bool complete = false);
    /// The tweens whose target is this object, whatever their id.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteAll(const TweenId& id);
    int PauseAll(const TweenId* id);
    int PlayAll(const TweenId* id);
    /// True while a tween of that id is alive and has not completed.
    bool IsTweening(const TweenId& id) const;
    /// Tweens alive (a sequence counts once), paused or waiting for their delay included.
    size_t ActiveCount() const;

    void Animate(double dt, double unscaledDt) override;
    void Shutdown() override;

private:
    template <class F>
    int ForEachLive(F&& act) const;
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // made while walking
    bool walking_ = false;
    bool shutDown_ = false;
};

namespace tween {

/// The running engine's tween system, made and registered on first use. It leaves the engine
/// when the engine shuts down, so the next engine starts with a fresh one.
TweenSystem& System();
/// The system if the running engine has one, else null (nothing to act on).
TweenSystem* FindSystem();
/// Hands a tween to the system; an empty handle when no engine is running.
Tween Launch(std::shared_ptr<detail::TweenCore> core);

int Kill(const TweenId& id, bool complete = false);
int KillTweensOf(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const TweenId& id);
int CompleteAll(const TweenId& id);
int PauseAll();
int PauseAll(const TweenId& id);
int PlayAll();
int PlayAll(const TweenId& id);
size_t ActiveCount();

}  // namespace tween
}  // namespace engine
