/*
 * Keeps a timeline of child tweens and callbacks sorted by time, and plays it by moving each child
 * to the position that matches the sequence's own. Builder calls on the handle pass through
 * Editable() to Insert or InsertCall, and both end in Place, which keeps the order and the length.
 * In play, Apply compares the new timeline position with time_, the one last shown, to choose a
 * direction and find the callbacks crossed; PrepareLoop readies time_ for the next loop. While
 * applying_ is set, Editable() refuses changes, so items_ is not altered through the handle during
 * a walk.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace detail {

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->Killed()) return false;
    if (tween->parent) {
        Log::Warn("A tween can be in one sequence only");
        return false;
    }
    // Finding the tween among this sequence and its parents means it already holds this one;
    // adopting it would close the parent chain into a ring.
    for (const TweenCore* up = this; up; up = up->parent)
        if (up == tween.get()) {
            Log::Warn("A sequence cannot hold itself");
            return false;
        }
    // Must come before Place(), which reads Span() to extend the sequence: an endless loop count
    // has to be gone by then.
    if (tween->LoopCount() < 0) {
        Log::Warn("A tween looping forever plays once inside a sequence");
        tween->loops = 1;
    }
    tween->parent = this;
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound lands after equal times: with items at 0, 1 and 1, a new one at 1 goes last.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                               [](double time, const Item& other) { return time < other.time; });
    // Read before the move below, which takes the tween out of `item`.
    double end = item.time + (item.tween ? item.tween->Span() : 0.0);
    items_.insert(at, std::move(item));
    ExtendTo(end);
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween, bool asAppended) {
    if (!Adopt(tween)) return false;
    time = std::max(0.0, time);
    // Join() reads this mark. A tween placed by Join() or Insert() leaves it alone, so several
    // joins in a row share one start time.
    if (asAppended) lastAppended_ = time;
    Place({time, tween, nullptr});
    return true;
}

void SequenceCore::InsertCall(double time, std::function<void()> call) {
    if (!call) return;
    Place({std::max(0.0, time), nullptr, std::make_shared<const std::function<void()>>(std::move(call))});
}

bool SequenceCore::GuardsAlive() const {
    if (!TweenCore::GuardsAlive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.tween || item.tween->GuardsAlive(); });
}

void SequenceCore::Apply(float eased, int) {
    const double to = static_cast<double>(eased) * duration;
    const double from = time_;
    time_ = to;
    applying_ = true;
    if (to >= from) {
        // Forward in time order, so a tween that follows another on the same property takes its
        // start from where the earlier one ended.
        const bool fire = Firing();
        for (size_t i = 0; i < items_.size() && !Halted(); ++i) {
            Item& item = items_[i];
            if (!item.tween) {
                // The range excludes `from`, so a callback lying exactly where the last step
                // stopped does not fire twice. A callback at 0 still fires on the first step,
                // because time_ starts at -1.
                if (fire && item.time > from && item.time <= to) Fire(item.call);
                continue;
            }
            TweenCore& child = *item.tween;
            double local = std::clamp(to - item.time, 0.0, child.Span());
            // A child placed at 3 with a span of 2 gets local 1 when the timeline is at 4. The
            // second test reaches a child that is due but has not begun although its position
            // already matches, such as one with no length.
            if (local != child.Position() || (!child.Begun() && to >= item.time)) child.Goto(local, fire);
        }
    } else {
        // Backward in reverse order, so the earliest tween has the last word on what shows.
        for (size_t i = items_.size(); i-- > 0 && !Halted();) {
            Item& item = items_[i];
            if (!item.tween) continue;
            double local = std::clamp(to - item.time, 0.0, item.tween->Span());
            if (local != item.tween->Position()) item.tween->Goto(local, false);
        }
    }
    applying_ = false;
}

void SequenceCore::PrepareLoop(int loop) {
    if (loopType == LoopType::Yoyo) {
        // A yoyo turns around where it stands; a forward loop fires its callbacks at time 0 again.
        if (loop % 2 == 0) time_ = -1;
        return;
    }
    applying_ = true;
    // Last to first and without callbacks, so where two children drive one property, the earlier
    // child's start value is what remains.
    for (size_t i = items_.size(); i-- > 0 && !Halted();)
        if (items_[i].tween) items_[i].tween->Goto(0, false);
    applying_ = false;
    time_ = -1;
}

}  // namespace detail

// On null the builder methods change nothing but still return the sequence, so a chain of calls
// goes on.
std::shared_ptr<detail::SequenceCore> Sequence::Editable() const {
    auto core = sequence_.lock();
    if (!core || core->Killed()) return nullptr;
    if (core->Applying()) {
        Log::Warn("A sequence cannot be changed from its own callbacks");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The current end counts intervals and inserted tweens too: after 2 seconds of tweens and
    // AppendInterval(0.5), the next tween starts at 2.5.
    if (auto core = Editable()) core->Insert(core->duration, tween.Core(), true);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto core = Editable()) core->Insert(core->LastAppended(), tween.Core(), false);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto core = Editable()) core->Insert(time, tween.Core(), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto core = Editable()) core->ExtendTo(core->duration + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto core = Editable()) core->InsertCall(core->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto core = Editable()) core->InsertCall(time, std::move(callback));
    return *this;
}

namespace tween {

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Tween handle = Launch(core);
    if (!handle) return {};
    return Sequence(core);
}

}  // namespace tween
}  // namespace engine
