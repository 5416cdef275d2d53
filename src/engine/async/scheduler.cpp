/*
 * Keeps suspended coroutines in a list and wakes them as the frame loop ticks through its phases.
 * Each tick takes the whole list, wakes the entries that are due, drops the dead ones and puts the
 * rest back. A second list holds detached work by key until it is released, or dropped when the
 * scheduler clears.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {
Scheduler* g_current = nullptr;

bool Due(const Wait& wait, WakePhase phase, double time, int64_t frame) {
    switch (wait.kind) {
        case WaitKind::NextFrame:
            // A wait queued in frame 7 wakes at the first Update of frame 8 or later, even if
            // Update ticks twice in frame 7.
            return phase == WakePhase::Update && frame > wait.frameQueued;
        case WaitKind::Seconds:
            return phase == WakePhase::Update && time >= wait.until;
        case WaitKind::PhysicsStep:
            return phase == WakePhase::PhysicsStep;
        case WaitKind::EndOfFrame:
            return phase == WakePhase::EndOfFrame;
        case WaitKind::Until:
            // An empty condition counts as met.
            return phase == WakePhase::Update && (!wait.ready || wait.ready());
    }
    return false;
}
}  // namespace

Scheduler::Scheduler() {
    if (!g_current) g_current = this;
}

Scheduler::~Scheduler() {
    // Runs while this is still the current scheduler, since dropped tasks look it up to release
    // themselves.
    Clear();
    if (g_current == this) g_current = nullptr;
}

Scheduler& Scheduler::Current() { return *g_current; }
bool Scheduler::HasCurrent() { return g_current != nullptr; }

void Scheduler::Enqueue(std::shared_ptr<Waiter> waiter, Wait wait) {
    if (wait.kind == WaitKind::NextFrame) wait.frameQueued = frame_;
    waiting_.push_back({std::move(waiter), std::move(wait)});
}

void Scheduler::Tick(WakePhase phase, double time, int64_t frame) {
    // Set before anything wakes, so a NextFrame wait queued during this tick is stamped with this
    // frame's number.
    SetClock(time, frame);
    // Take the list: anything queued while waking lands in the fresh one and waits for the next tick.
    std::vector<Entry> round;
    round.swap(waiting_);
    for (size_t i = 0; i < round.size(); ++i) {
        Entry& entry = round[i];
        if (!entry.waiter->Alive()) {
            entry.waiter->Drop();
            continue;
        }
        // Pausing does not move the deadline: a Seconds wait that runs out during a pause wakes at
        // the first Update after it.
        bool wake = !entry.waiter->Paused();
        if (wake && entry.wait.kind == WaitKind::Until) {
            // A condition that throws ends its waiter, as an error inside the coroutine would.
            try {
                wake = Due(entry.wait, phase, time, frame);
            } catch (const std::exception& error) {
                Problems::Report(std::string("A wait condition failed: ") + error.what());
                entry.waiter->Drop();
                continue;
            }
        } else if (wake) {
            wake = Due(entry.wait, phase, time, frame);
        }
        if (wake)
            entry.waiter->Wake();
        else
            waiting_.push_back(std::move(entry));
    }
}

void Scheduler::Clear() {
    // Dropping can release coroutine frames whose destructors queue nothing new, but be safe.
    while (!waiting_.empty() || !kept_.empty()) {
        std::vector<Entry> round;
        round.swap(waiting_);
        for (auto& entry : round) entry.waiter->Drop();
        round.clear();
        // Moved out before the walk, because dropping a detached task calls Release, which would
        // erase from the list being walked. Destroying a frame that holds an unfinished Task can
        // also add to kept_, hence the outer loop.
        auto kept = std::move(kept_);
        kept_.clear();
        for (auto& [key, keeper] : kept) keeper->Drop();
    }
}

void Scheduler::Keep(const void* key, std::shared_ptr<Waiter> keeper) {
    kept_.emplace_back(key, std::move(keeper));
}

void Scheduler::Release(const void* key) {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](auto& k) { return k.first == key; });
    if (it != kept_.end()) {
        // Held until the erase is done, so destructors set off by the keeper's end find kept_ in
        // order. An unknown key does nothing.
        auto keep = std::move(*it);
        kept_.erase(it);
    }
}

}  // namespace engine
