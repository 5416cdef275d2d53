#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens put in a sequence
// belong to it: they no longer run on their own, and ids, pausing and killing go through the
// sequence. A sequence dies when the target of any tween in it is destroyed. Build a sequence
// before putting it in another: its length is taken when it is added.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
namespace detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    /// Adds the tween at `time` (seconds from the start of the sequence); false when it cannot be
    /// taken (ended, already in a sequence, or this sequence itself or one that holds it).
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween, bool asAppended);
    void InsertCall(double time, std::function<void()> call);
    void ExtendTo(double seconds) { duration = std::max(duration, static_cast<float>(seconds)); }
    double LastAppended() const { return lastAppended_; }
    bool Applying() const { return applying_; }

    bool GuardsAlive() const override;

protected:
    void Apply(float eased, int cycle) override;
    void PrepareLoop(int loop) override;
    void Rewound() override { time_ = -1; }

private:
    struct Item {
        double time;
        std::shared_ptr<TweenCore> tween;  // or a callback
        Callback call;
    };
    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);

    std::vector<Item> items_;  // in time order; equal times in the order added
    double lastAppended_ = 0;
    double time_ = -1;  // the timeline position last shown; -1 before the start
    bool applying_ = false;
};

}  // namespace detail

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core) : Tween(core), sequence_(core) {}

    /// After everything in the sequence so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last tween appended (time 0 when none was).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    std::shared_ptr<detail::SequenceCore> Editable() const;
    std::weak_ptr<detail::SequenceCore> sequence_;
};

namespace tween {
/// An empty sequence, playing from the next update.
Sequence NewSequence();
}  // namespace tween

}  // namespace engine
