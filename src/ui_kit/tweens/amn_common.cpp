/*
 * Runs entrance animations in two stages: a coroutine sets the start state and waits, then tweens
 * carry the node to its end state after the coroutine has finished. The variants that work by
 * record take that end state from the position and scale tables, which must be filled before they
 * run. FlyTag builds on the same scheme, starting one ActBezier routine per pooled tag on the
 * actor it is given. ActSigned stands apart: it starts its tweens directly and reads the rest
 * placement from the node itself.
 */
#include "ui_kit/tweens/amn_common.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/tips/named_pools.h"
#include "utils/pool_easy.h"

namespace {

using engine::Node;
using engine::Ref;

// Built on first use, so it can be set from anywhere at start-up; an empty player means no sound.
AmnCommon::SoundPlayer& InstalledSound() {
    static AmnCommon::SoundPlayer player;
    return player;
}

// A missing record reads as zero, which can't be told from a real zero, so callers check for the
// record first.
glm::vec3 Recorded(const std::map<int64_t, glm::vec3>& table, const Node* node) {
    auto it = table.find(node->InstanceId());
    return it == table.end() ? glm::vec3(0.f) : it->second;
}

void Record(std::map<int64_t, glm::vec3>& table, const Node* node, const glm::vec3& value) {
    if (node) table.emplace(node->InstanceId(), value);  // the first record stays
}

/// A copy of the scene's coin tag pool, or null when the scene has no such pool.
Node* TakeCoinTag() {
    auto& scenes = engine::Engine::Current().Scenes();
    // The first pool with the name wins; later ones are not tried.
    for (auto* pool : scenes.FindObjectsOfType<KluvBehaviour::BhvEasyPool>(true))
        if (pool->GetNode()->Name() == AmnCommon::kCoinTagPool) return pool->Get();
    return nullptr;
}

// Reads the whole colour and writes it back with only the alpha changed, so the tint stays.
void SetAlpha(engine::ColorTarget* target, float alpha) {
    glm::vec4 colour = target->TweenColor();
    colour.a = alpha;
    target->SetTweenColor(colour);
}

float DeltaTime() { return static_cast<float>(engine::Engine::Current().GetTime().deltaTime); }

}  // namespace

void AmnCommon::SetSoundPlayer(SoundPlayer player) {
    // Only the step from empty to installed adds a shutdown hook; replacing a player relies on the
    // hook already there.
    const bool first = !InstalledSound();
    InstalledSound() = std::move(player);
    if (first && InstalledSound() && engine::Engine::Exists())
        engine::Engine::Current().AtShutdown([] { InstalledSound() = nullptr; });
}

void AmnCommon::RecordInitLocalPos(Node* trs) {
    if (trs) Record(mPos, trs, trs->LocalPosition());
}

void AmnCommon::RecordInitLocalRotation(Node* trs) {
    if (trs) Record(mRotation, trs, trs->LocalEulerAngles());
}

void AmnCommon::RecordInitLocalScale(Node* trs) {
    if (trs) Record(mScale, trs, trs->LocalScale());
}

void AmnCommon::RecordInitTransformInformation(Node* trs) {
    RecordInitLocalPos(trs);
    RecordInitLocalRotation(trs);
    RecordInitLocalScale(trs);
}

// Unlike Recorded, this falls back to the node's live position, so an unrecorded node counts as
// being at rest where it stands. Null gives zero.
glm::vec3 AmnCommon::GetInitLocalPos(Node* trs) const {
    if (!trs) return glm::vec3(0.f);
    auto it = mPos.find(trs->InstanceId());
    return it == mPos.end() ? trs->LocalPosition() : it->second;
}

// With records (10, 0, 0) for the first node and (40, 20, 0) for the second the result is (30, 20,
// 0). Live positions play no part, so a running animation doesn't disturb it.
glm::vec3 AmnCommon::GetPosOffset(Node* trsFrom, Node* trsTo) const {
    if (!trsFrom || !trsTo || !mPos.contains(trsFrom->InstanceId()) || !mPos.contains(trsTo->InstanceId()))
        return glm::vec3(0.f);
    return Recorded(mPos, trsTo) - Recorded(mPos, trsFrom);
}

// A need that is false passes without a lookup, so each animation asks just for the tables it
// reads.
bool AmnCommon::HasRecords(const Node* node, bool needPos, bool needScale) const {
    return (!needPos || mPos.contains(node->InstanceId())) &&
           (!needScale || mScale.contains(node->InstanceId()));
}

// Every routine holds its node weakly: the node may be destroyed while the routine waits, and
// the routine then ends without touching it.

engine::Routine AmnCommon::MoveLocal(Node* trs, glm::vec3 posBegin, glm::vec3 posEnd, float t,
                                     engine::Ease ease, float dt) {
    Ref<Node> node = trs;
    if (!node) co_return;
    // Placed before the wait, so the node is already at its start when it is shown again.
    node->SetLocalPosition(posBegin);
    node->SetActive(false);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    node->SetActive(true);
    engine::tween::MoveLocal(node.Get(), posEnd, t).SetEase(ease);
}

engine::Routine AmnCommon::MoveLocalOffsetByRecord(Node* trs, glm::vec3 posOffset, float t, engine::Ease ease,
                                                   float dt, Callback call) {
    Ref<Node> node = trs;
    if (!node) co_return;
    // A missing record is logged and given one frame to appear, which covers a caller that records
    // right after starting the routine. If it is still missing the routine ends, with the node
    // untouched and the callback not called.
    if (!HasRecords(node.Get(), true, false)) {
        engine::Log::Error("not containsNodePos == {}", node->Name());
        co_await engine::NextFrame();
        if (!node || !HasRecords(node.Get(), true, false)) co_return;
    }
    // The target is the record and not the present position, so a run that begins while the node
    // is displaced still lands in the same place. With rest y 50 and offset y 100 the node starts
    // at 150 and travels back to 50.
    const glm::vec3 rest = Recorded(mPos, node.Get());
    node->SetLocalPosition(rest + posOffset);
    node->SetActive(false);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    node->SetActive(true);
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::MoveLocal(node.Get(), rest, t).SetEase(ease));
    // The callback moves into the sequence because this routine is over long before the motion
    // ends.
    if (call) sequence.AppendCallback(std::move(call));
}

engine::Routine AmnCommon::ScaleLocal(Node* trs, glm::vec3 scaleBegin, glm::vec3 scaleEnd, float t,
                                      engine::Ease ease, float dt, bool isActive, Callback call) {
    Ref<Node> node = trs;
    if (!node) co_return;
    // Without the hiding, the node stays visible at its start scale through the whole wait.
    if (isActive) node->SetActive(false);
    node->SetLocalScale(scaleBegin);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    if (isActive) node->SetActive(true);
    engine::Tween scale = engine::tween::Scale(node.Get(), scaleEnd, t).SetEase(ease);
    if (call) scale.OnComplete(std::move(call));
}

engine::Routine AmnCommon::ScaleLocalOffsetByRecord(Node* trs, float scaleRate, float t, engine::Ease ease,
                                                    float dt, Callback call) {
    Ref<Node> node = trs;
    if (!node) co_return;
    if (!HasRecords(node.Get(), false, true)) {
        engine::Log::Error("not containsNodeScale == {}", node->Name());
        co_await engine::NextFrame();
        if (!node || !HasRecords(node.Get(), false, true)) co_return;
    }
    const glm::vec3 rest = Recorded(mScale, node.Get());
    // The rate multiplies the recorded scale: a rest of 0.8 with rate 0.5 starts at 0.4 and grows
    // back to 0.8. A rate of 0 grows the node from nothing.
    node->SetLocalScale(rest * scaleRate);
    node->SetActive(false);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    node->SetActive(true);
    engine::Tween scale = engine::tween::Scale(node.Get(), rest, t).SetEase(ease);
    if (call) scale.OnComplete(std::move(call));
}

engine::Routine AmnCommon::MoveScaleLocal(Node* trs, glm::vec3 posBegin, glm::vec3 posEnd,
                                          glm::vec3 scaleBegin, glm::vec3 scaleEnd, float t,
                                          engine::Ease ease, float dt) {
    Ref<Node> node = trs;
    if (!node) co_return;
    node->SetLocalPosition(posBegin);
    node->SetLocalScale(scaleBegin);
    node->SetActive(false);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    node->SetActive(true);
    // Join runs the scale beside the move instead of after it, so both finish together after t
    // seconds.
    engine::tween::NewSequence()
        .Append(engine::tween::MoveLocal(node.Get(), posEnd, t).SetEase(ease))
        .Join(engine::tween::Scale(node.Get(), scaleEnd, t).SetEase(ease));
}

engine::Routine AmnCommon::MoveScaleLocalByRecord(Node* trs, glm::vec3 posOffset, float scaleRate, float t,
                                                  engine::Ease ease, float dt) {
    Ref<Node> node = trs;
    if (!node) co_return;
    // Both records are needed here; lacking either one leads to the same one-frame grace and then
    // to giving up.
    if (!HasRecords(node.Get(), true, true)) {
        engine::Log::Error("not containsNodePos == {}", node->Name());
        co_await engine::NextFrame();
        if (!node || !HasRecords(node.Get(), true, true)) co_return;
    }
    const glm::vec3 restScale = Recorded(mScale, node.Get());
    const glm::vec3 restPos = Recorded(mPos, node.Get());
    node->SetLocalScale(restScale * scaleRate);
    node->SetLocalPosition(restPos + posOffset);
    node->SetActive(false);
    co_await engine::Seconds(dt);
    if (!node) co_return;
    node->SetActive(true);
    engine::tween::NewSequence()
        .Append(engine::tween::MoveLocal(node.Get(), restPos, t).SetEase(ease))
        .Join(engine::tween::Scale(node.Get(), restScale, t).SetEase(ease));
}

engine::Routine AmnCommon::FadeCanvasGroup(engine::CanvasGroup* cg, float opacityBegin, float opacityEnd,
                                           float t, engine::Ease ease, float dt, Callback call) {
    Ref<engine::CanvasGroup> group = cg;
    if (!group) co_return;
    // The group's node is not hidden, so the start alpha is what shows during the wait.
    group->SetAlpha(opacityBegin);
    co_await engine::Seconds(dt);
    if (!group) co_return;
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::Fade(group.Get(), opacityEnd, t).SetEase(ease));
    if (call) sequence.AppendCallback(std::move(call));
}

engine::Routine AmnCommon::FadeText(engine::TextLabel* text, float opacityBegin, float opacityEnd, float t,
                                    engine::Ease ease, float dt) {
    Ref<engine::TextLabel> label = text;
    if (!label) co_return;
    SetAlpha(label.Get(), opacityBegin);
    co_await engine::Seconds(dt);
    if (!label) co_return;
    // The fade goes through the label's ColorTarget side, the same one SetAlpha wrote the start
    // value to.
    engine::tween::Fade(static_cast<engine::ColorTarget*>(label.Get()), opacityEnd, t).SetEase(ease);
}

engine::Routine AmnCommon::FadeImage(engine::UiImage* img, float opacityBegin, float opacityEnd, float t,
                                     engine::Ease ease, float dt) {
    Ref<engine::UiImage> image = img;
    if (!image) co_return;
    SetAlpha(image.Get(), opacityBegin);
    co_await engine::Seconds(dt);
    if (!image) co_return;
    engine::tween::Fade(static_cast<engine::ColorTarget*>(image.Get()), opacityEnd, t).SetEase(ease);
}

engine::Routine AmnCommon::FadeImageWithActive(engine::UiImage* img, float opacityBegin, float opacityEnd,
                                               float t, engine::Ease ease, float dt) {
    Ref<engine::UiImage> image = img;
    if (!image) co_return;
    // The alpha is set before the node is hidden, so the image comes back at its start opacity
    // with no flash of the old one.
    SetAlpha(image.Get(), opacityBegin);
    image->GetNode()->SetActive(false);
    co_await engine::Seconds(dt);
    if (!image) co_return;
    image->GetNode()->SetActive(true);
    engine::tween::Fade(static_cast<engine::ColorTarget*>(image.Get()), opacityEnd, t).SetEase(ease);
}

// Two stages follow each other: a short hop from the burst's centre to the tag's own start, then a
// one-second flight along a cubic Bezier curve. The node is checked after each wait because it may
// be destroyed in between.
engine::Routine AmnCommon::ActBezier(Node* n_tag, glm::vec3 posW_init, glm::vec3 posW_begin,
                                     glm::vec3 pos_aim, E_CoinType type, float timeRate) {
    Ref<Node> tag = n_tag;
    if (!tag) co_return;
    auto& random = engine::Engine::Current().Random();
    auto control = [&] {
        // The factors scale the distance to the aim. With aim x 100, start x 20 and centre x 10, a
        // factor of 0.5 puts the control point at x 50 and 1.3 puts it at 114, so the curve can
        // swing past the aim.
        const float r1 = random.Range(0.5f, 1.3f);
        const float r2 = random.Range(0.5f, 1.3f);
        // x is measured from the burst's centre, y from the tag's own start.
        return glm::vec3((pos_aim.x - posW_begin.x) * r1 + posW_init.x,
                         (pos_aim.y - posW_begin.y) * r2 + posW_begin.y, 0.f);
    };
    glm::vec3 b1 = control();
    glm::vec3 b2 = control();
    // The control point nearer the start in x comes first; in the other order the path could
    // double back on itself.
    if (std::abs(b1.x - posW_begin.x) > std::abs(b2.x - posW_begin.x)) std::swap(b1, b2);
    const glm::vec3 start(posW_begin.x, posW_begin.y, 0.f);
    const glm::vec3 aim(pos_aim.x, pos_aim.y, 0.f);

    tag->SetPosition(posW_init);
    auto* image = tag->GetComponent<engine::Graphic>();
    if (image) engine::tween::Fade(static_cast<engine::ColorTarget*>(image), 1.f, 0.01f);
    engine::tween::Move(tag.Get(), posW_begin, 0.4f);
    // The rate stretches this wait and not the hop: at 2 the wait is 0.8 s, so the tag rests 0.4 s
    // before it flies.
    co_await engine::Seconds(0.4 * timeRate);
    if (!tag) co_return;

    // The tween only paces the flight; every update puts the tag on the curve instead.
    auto left = std::make_shared<float>(1.f);
    Node* flying = tag.Get();
    engine::tween::Move(flying, aim, 1.f).OnUpdate([left, flying, start, b1, b2, aim] {
        *left -= DeltaTime();
        // s is the time flown: after a quarter of a second it is 0.25. The four weights below sum
        // to 1; at s 0.5 they are 0.125, 0.375, 0.375 and 0.125, so the control points pull
        // hardest in mid-flight.
        const float s = 1.f - *left;
        const float u = 1.f - s;
        glm::vec3 point =
            start * (u * u * u) + b1 * (3 * s * u * u) + b2 * (3 * s * s * u) + aim * (s * s * s);
        point.z = 0;
        flying->SetPosition(point);
    });
    // Looked up again because the pointer from before the wait may no longer be valid.
    image = tag->GetComponent<engine::Graphic>();
    // The pause of 0.7 s and the fade of 0.3 s add up to the one-second flight, so the tag is
    // dimmest on arrival.
    if (image)
        engine::tween::NewSequence().AppendInterval(0.7f).Append(
            engine::tween::Fade(static_cast<engine::ColorTarget*>(image), 0.3f, 0.3f));
    // Whatever local scale the tag was launched with, it reaches full size by the end of the
    // flight.
    engine::tween::Scale(tag.Get(), glm::vec3(1.f), 1.f);
    // A tenth of a second longer than the tweens, so they can finish before the tag goes back to
    // its pool.
    co_await engine::Seconds(1.1);
    if (!tag) co_return;
    if (type == E_CoinType::Coin) KluvUI::ReturnToNamedPool(kCoinTagPool, tag.Get());
}

void AmnCommon::FlyTag(int flyNum, glm::vec3 posW_begin, glm::vec3 posW_end, Node* trsParent,
                       glm::vec3 pos_random, engine::Component* actor, E_CoinType type, float localScale,
                       float timeRate) {
    auto& random = engine::Engine::Current().Random();
    // A count of zero or less, or a null actor, launches nothing but still reaches the sound
    // below.
    for (int i = 0; i < flyNum && actor; ++i) {
        Node* tag = TakeCoinTag();
        if (!tag) break;  // the scene has no coin tags to fly
        tag->SetParent(trsParent, true);
        tag->SetLocalScale(glm::vec3(localScale));
        // The spread is a full width centred on the start: 60 gives an offset between -30 and 30.
        const float rx = random.Range(-0.5f * pos_random.x, 0.5f * pos_random.x);
        const float ry = random.Range(-0.5f * pos_random.y, 0.5f * pos_random.y);
        // The unspread centre goes in as the first point and the spread one as the second, so all
        // tags leave one spot and fan out before flying. The actor owns the routines; if it goes,
        // flights still waiting end with it.
        actor->StartRoutine(ActBezier(tag, glm::vec3(posW_begin.x, posW_begin.y, 0.f),
                                      glm::vec3(posW_begin.x + rx, posW_begin.y + ry, 0.f),
                                      glm::vec3(posW_end.x, posW_end.y, 0.f), type, timeRate));
    }
    // One sound for the whole burst, even an empty one.
    if (InstalledSound()) InstalledSound()(kCoinFlySound, 1.f, true);
}

// Null still returns the full length, so a caller that waits for the stamp keeps the same timing.
float AmnCommon::ActSigned(Node* trsTag) {
    constexpr float kLength = 0.35f;
    if (!trsTag) return kLength;
    trsTag->SetActive(true);
    // Place and size are read from the node as it stands, so it must be at rest when this is
    // called; a call during the drop would take a halfway point as the new place.
    const glm::vec3 rest = trsTag->Position();
    const glm::vec3 scale = trsTag->LocalScale();
    // A node resting at (200, 300) starts at (164, 400) and slides down to the right while it
    // shrinks to its own size.
    trsTag->SetPosition(rest + glm::vec3(-36.f, 100.f, 0.f));
    trsTag->SetLocalScale(scale * 2.5f);
    // Held weakly for the completion callback, which may come after the node is gone.
    Ref<Node> node = trsTag;
    engine::tween::NewSequence()
        .Append(engine::tween::Move(trsTag, rest, kLength).SetEase(engine::Ease::OutQuart))
        .Join(engine::tween::Scale(trsTag, scale, kLength).SetEase(engine::Ease::OutQuart))
        .OnComplete([node] {
            if (Node* landed = node.Get()) engine::tween::KillTweensOf(landed);
        });
    return kLength;
}
