/*
 * Implements the handle's calls by locking its weak pointer and acting on the shared core; when
 * the core is gone, setters still return the handle and queries give false or 0. Settings are
 * written straight to the core, while jumps such as Restart and Goto are passed on as requests. A
 * core with a parent belongs to a sequence, so timing changes, pausing and killing are turned away
 * here.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {

detail::Callback Wrap(std::function<void()> callback) {
    // An empty function becomes a null pointer, so passing one to an On... setter removes the
    // callback set before.
    if (!callback) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

}  // namespace

bool TweenCompletion::Ended(const std::weak_ptr<detail::TweenCore>& core) {
    auto locked = core.lock();
    // Complete() matters for a tween kept by SetAutoKill(false): it is not halted at its end, and
    // a routine awaiting it would otherwise go on waiting.
    return !locked || locked->Halted() || locked->Complete();
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = core_.lock()) {
        core->ease = ease;
        // Without this, a curve from an earlier call would stay on the core beside the new ease.
        core->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    if (auto core = core_.lock()) core->easeCurve = std::make_shared<const Curve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = core_.lock()) {
        // The sequence took the tween's span into its own length when the tween was added, and a
        // later change would not reach that length.
        if (core->parent)
            Log::Warn("A tween inside a sequence keeps its delay; set it before adding the tween");
        else
            core->delay = std::max(0.f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = core_.lock()) {
        if (core->parent) {
            Log::Warn("A tween inside a sequence keeps its loops; set them before adding the tween");
        } else {
            // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
            core->loops = loops < 0 ? -1 : std::max(1, loops);
            core->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (auto core = core_.lock()) core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto core = core_.lock()) core->target.Reset(target);
    return *this;
}

Tween& Tween::SetOwner(Object* owner) {
    if (auto core = core_.lock()) core->owner.Reset(owner);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto core = core_.lock()) core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = core_.lock()) core->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto core = core_.lock()) {
        if (core->Begun())
            Log::Warn("From() on a tween that has begun does nothing");
        else if (!core->MakeFrom())
            Log::Warn("This kind of tween cannot play from a value");
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = core_.lock()) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // A killed core can still be locked while something else holds it; the test keeps new
    // callbacks, and whatever they captured, from being stored there.
    if (auto core = core_.lock(); core && !core->Killed()) core->onStart = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = core_.lock(); core && !core->Killed()) core->onUpdate = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto core = core_.lock(); core && !core->Killed()) core->onStepComplete = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock(); core && !core->Killed()) core->onComplete = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto core = core_.lock(); core && !core->Killed()) core->onKill = Wrap(std::move(callback));
    return *this;
}

void Tween::Pause() {
    if (auto core = core_.lock(); core && !core->parent) core->SetPaused(true);
}

void Tween::Play() {
    if (auto core = core_.lock(); core && !core->parent) core->SetPaused(false);
}

void Tween::Restart() {
    if (auto core = core_.lock()) core->RequestRestart();
}

void Tween::Rewind() {
    if (auto core = core_.lock()) core->RequestRewind();
}

void Tween::Complete() {
    if (auto core = core_.lock()) core->RequestComplete(false);
}

void Tween::Kill(bool complete) {
    auto core = core_.lock();
    if (!core || core->parent) return;
    if (complete)
        core->RequestComplete(true);
    else
        core->Kill();
}

void Tween::Goto(float seconds) {
    if (auto core = core_.lock()) core->RequestGoto(seconds);
}

bool Tween::IsActive() const {
    auto core = core_.lock();
    // A tween resting at its end without auto-kill still counts as active, though IsPlaying() is
    // false for it.
    return core && !core->Halted();
}

bool Tween::IsPlaying() const {
    auto core = core_.lock();
    if (!core || core->Halted() || core->Complete()) return false;
    // A child stands still when any sequence above it is paused, so the whole parent chain is
    // checked.
    for (const detail::TweenCore* c = core.get(); c; c = c->parent)
        if (c->Paused()) return false;
    return true;
}

float Tween::Elapsed() const {
    auto core = core_.lock();
    // Position() includes the delay: with a delay of 2, position 1.5 gives 0 and position 5 gives
    // 3.
    return core ? static_cast<float>(std::max(0.0, core->Position() - core->delay)) : 0.f;
}

float Tween::Duration() const {
    auto core = core_.lock();
    return core ? core->duration : 0.f;
}

}  // namespace engine
