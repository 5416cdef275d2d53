/*
 * Moves one tween along a timeline of delay plus loops and turns each position into eased progress
 * for the derived class's Apply. Advance and the requests all go through Goto, which takes the
 * start values once the delay has passed, shows finished loops in order and fires callbacks. A
 * request made while busy_ is set waits in request_ until RunRequests picks it up after the
 * update. Callbacks may kill the tween, so Goto checks Halted before it goes on.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/platform/log.h"

namespace engine::detail {
namespace {
// A frame that jumps over more loops than this fires callbacks only for the last ones.
constexpr int64_t kMaxLoopsAtOnce = 100;
}  // namespace

int TweenCore::LoopCount() const {
    // Even an endless tween counts as one loop here, so the code that divides by duration never
    // meets zero loops of zero length.
    if (duration <= 0) return 1;
    return loops < 0 ? -1 : std::max(1, loops);
}

double TweenCore::Span() const {
    const int count = LoopCount();
    if (count < 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 and three loops of 2 seconds give 6.5.
    return delay + static_cast<double>(duration) * count;
}

bool TweenCore::Halted() const {
    for (const TweenCore* core = this; core; core = core->parent)
        if (core->killed_) return true;
    return false;
}

bool TweenCore::GuardsAlive() const { return (!target.WasSet() || target) && (!owner.WasSet() || owner); }

float TweenCore::EaseAt(float progress) const {
    if (easeCurve) return easeCurve->Evaluate(progress);
    return EaseValue(ease, progress);
}

void TweenCore::Fire(const Callback& callback) {
    if (!callback || !*callback) return;
    Callback keep = callback;  // the callback may replace itself or kill its tween while it runs
    std::string error;
    try {
        (*keep)();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // An error ends the tween it came from, with the sequence around it; never the process.
    Problems::Report("A tween callback failed: " + error);
    TweenCore* root = this;
    while (root->parent) root = root->parent;
    root->Kill();
}

// How many loops lie wholly behind `position`; the full count is given only at Span() or later.
int64_t TweenCore::CompletedLoops(double position) const {
    const int count = LoopCount();
    if (count >= 0 && position >= Span()) return count;
    if (duration <= 0) return 0;
    auto done = static_cast<int64_t>(std::floor(std::max(0.0, position - delay) / duration));
    // Rounding in the division must not report the last loop as done before Span() is reached,
    // hence the cap at count - 1.
    return count >= 0 ? std::min<int64_t>(done, count - 1) : done;
}

void TweenCore::ApplyLoop(double local, int64_t loop) {
    double u = duration > 0 ? std::clamp(local / duration, 0.0, 1.0) : 1.0;
    // A quarter into loop 1, u turns from 0.25 into 0.75, so an even number of loops ends at the
    // start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    Apply(EaseAt(static_cast<float>(u)), loopType == LoopType::Incremental ? static_cast<int>(loop) : 0);
}

void TweenCore::Goto(double to, bool fire) {
    to = std::clamp(to, 0.0, Span());
    const double from = position_;
    // A tween that has not begun passes even at position 0, so one without delay can still begin
    // there.
    if (begun_ && to == from) return;
    const bool wasBegun = begun_;
    position_ = to;
    firing_ = fire && to >= from;

    if (to < delay) {
        // Back inside the delay: show the start again.
        if (begun_ && to < from) ApplyLoop(0, 0);
        complete_ = false;
        Rewound();
        return;
    }
    // begun_ stays set when the timeline goes back, so a restart reuses the start values taken the
    // first time.
    if (!begun_) {
        begun_ = true;
        OnBegin();
    }
    if (firing_ && !startFired_) {
        startFired_ = true;
        Fire(onStart);
        if (Halted()) return;
    }

    const int count = LoopCount();
    // From 0.5 to 2.25 with one-second loops and no delay, doneFrom is 0 and doneTo is 2: loops 0
    // and 1 are shown at their ends, then loop 2 at 0.25.
    int64_t doneFrom = !wasBegun || from < delay ? 0 : CompletedLoops(from);
    const int64_t doneTo = CompletedLoops(to);
    const bool atEnd = count >= 0 && doneTo >= count;
    // Going backwards shows only the place it lands on; the loops in between are neither shown nor
    // prepared.
    if (to < from) {
        complete_ = false;
        ApplyLoop(to - delay - static_cast<double>(doneTo) * duration, doneTo);
        if (to <= delay) Rewound();
        return;
    }
    doneFrom = std::max(doneFrom, doneTo - kMaxLoopsAtOnce);
    for (int64_t loop = doneFrom; loop < doneTo; ++loop) {
        ApplyLoop(duration, loop);
        if (firing_) {
            Fire(onUpdate);
            if (Halted()) return;
            Fire(onStepComplete);
            if (Halted()) return;
        }
        if (count >= 0 && loop + 1 >= count) {
            // Set before onComplete fires, so the callback already sees the tween as complete.
            complete_ = true;
            if (firing_) Fire(onComplete);
            return;
        }
        PrepareLoop(static_cast<int>(loop + 1));
        if (Halted()) return;
    }
    if (atEnd) return;  // ended earlier: nothing moved
    ApplyLoop(to - delay - static_cast<double>(doneTo) * duration, doneTo);
    if (firing_) Fire(onUpdate);
}

void TweenCore::Advance(double dt) {
    if (killed_ || paused_ || complete_ || parent) return;
    busy_ = true;
    Goto(position_ + std::max(0.0, dt), true);
    busy_ = false;
    RunRequests();
}

void TweenCore::RequestComplete(bool thenKill) {
    if (killed_ || parent) return;
    // There is one slot: a later request replaces one still waiting.
    request_ = thenKill ? Request::CompleteKill : Request::Complete;
    if (!busy_) RunRequests();
}

void TweenCore::RequestRestart() {
    if (killed_ || parent) return;
    request_ = Request::Restart;
    if (!busy_) RunRequests();
}

void TweenCore::RequestRewind() {
    if (killed_ || parent) return;
    request_ = Request::Rewind;
    if (!busy_) RunRequests();
}

void TweenCore::RequestGoto(double seconds) {
    if (killed_ || parent) return;
    request_ = Request::Goto;
    requestTime_ = std::max(0.0, seconds);
    if (!busy_) RunRequests();
}

void TweenCore::RunRequests() {
    // A request made from a callback waits until the update that ran the callback is over. Requests
    // made by the callbacks of a request run next, a few rounds at most.
    for (int round = 0; round < 8 && request_ != Request::None && !killed_; ++round) {
        const Request request = std::exchange(request_, Request::None);
        busy_ = true;
        switch (request) {
            case Request::Complete:
            case Request::CompleteKill:
                // An endless tween has no end to jump to, so the loop now playing becomes its
                // last: with 3 loops done, loops becomes 4 and Span() is finite.
                if (LoopCount() < 0) loops = static_cast<int>(CompletedLoops(position_) + 1);
                Goto(Span(), true);
                break;
            case Request::Restart:
                Goto(0, false);
                complete_ = false;
                paused_ = false;
                break;
            case Request::Rewind:
                Goto(0, false);
                complete_ = false;
                paused_ = true;
                break;
            case Request::Goto:
                // Only a jump to the end or past it fires callbacks; a jump inside the timeline is
                // silent.
                if (LoopCount() >= 0 && delay + requestTime_ >= Span())
                    Goto(Span(), true);
                else
                    Goto(delay + requestTime_, false);
                break;
            case Request::None:
                break;
        }
        busy_ = false;
        if (request == Request::CompleteKill) Kill();
    }
    // Checked after the requests, so a restart asked for in onComplete has cleared complete_ and
    // the tween lives on.
    if (complete_ && autoKill && !killed_ && !parent && request_ == Request::None) Kill();
}

void TweenCore::Kill() {
    if (killed_) return;
    // Set before onKill fires, so a Kill from inside that callback, or after it throws, returns at
    // once.
    killed_ = true;
    Callback last = std::move(onKill);
    // Drops the other callbacks and whatever they hold on to; one that is running right now is
    // kept alive by Fire.
    onStart = onUpdate = onStepComplete = onComplete = nullptr;
    Fire(last);
}

void TweenCore::Discard() {
    killed_ = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine::detail
