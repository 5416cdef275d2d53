/*
 * Each button plays one effect of the shared AmnCommon on a fixed sample object. The moves, scales
 * and fades are handed to StartRoutine to run on this page, while Stamp and FlyCoins call
 * AmnCommon directly. Start records the cup's transform and saves the stamp's position and scale
 * before it binds any button, because the later effects work from those resting values.
 */
#include "game/gallery/tweens_page.h"

#include <functional>
#include <utility>

#include "engine/tween/tweens.h"
#include "ui_kit/tweens/amn_common.h"

namespace game {
namespace {
// Shared by the cup's three entrances; the fades pass their own 0.8.
constexpr float kSeconds = 0.45f;
}  // namespace

void TweensPage::Describe(engine::TypeInfo<TweensPage>& type) {
    type.Field("cup", &TweensPage::cup)
        .Field("card", &TweensPage::card)
        .Field("fresh", &TweensPage::fresh)
        .Field("star", &TweensPage::star)
        .Field("stamp", &TweensPage::stamp)
        .Field("move", &TweensPage::move)
        .Field("scale", &TweensPage::scale)
        .Field("moveScale", &TweensPage::moveScale)
        .Field("fadeGroup", &TweensPage::fadeGroup)
        .Field("fadeText", &TweensPage::fadeText)
        .Field("fadeImage", &TweensPage::fadeImage)
        .Field("fadeShow", &TweensPage::fadeShow)
        .Field("stampIt", &TweensPage::stampIt)
        .Field("flyCoins", &TweensPage::flyCoins)
        .Field("coinTarget", &TweensPage::coinTarget)
        .Field("stage", &TweensPage::stage);
}

void TweensPage::Start() {
    AmnCommon& amn = AmnCommon::I();
    // The entrances that start from an offset need the cup's resting place first.
    amn.RecordInitTransformInformation(cup.Get());
    // Saved once here and not at each press, when the stamp might be caught in mid-flight and a
    // passing position taken for its resting one.
    if (engine::Node* node = stamp.Get()) {
        stampRest_ = node->LocalPosition();
        stampScale_ = node->LocalScale();
    }
    // An unset button is skipped, so a page may leave out any of the effects.
    auto bind = [](engine::Ref<engine::Button>& button, std::function<void()> play) {
        if (engine::Button* shown = button.Get()) shown->onClick.AddListener(std::move(play));
    };
    using engine::Ease;
    // The lambdas look their node up at each press, so they use whatever the reference holds then
    // and not a pointer kept from Start.
    bind(move, [this] {
        StartRoutine(
            AmnCommon::I().MoveLocalOffsetByRecord(cup.Get(), {0, -160, 0}, kSeconds, Ease::OutBack));
    });
    bind(scale, [this] {
        StartRoutine(AmnCommon::I().ScaleLocalOffsetByRecord(cup.Get(), 0.2f, kSeconds, Ease::OutBack));
    });
    bind(moveScale, [this] {
        StartRoutine(
            AmnCommon::I().MoveScaleLocalByRecord(cup.Get(), {140, 0, 0}, 0.3f, kSeconds, Ease::OutCubic));
    });
    bind(fadeGroup,
         [this] { StartRoutine(AmnCommon::I().FadeCanvasGroup(card.Get(), 0, 1, 0.8f, Ease::Linear)); });
    bind(fadeText, [this] { StartRoutine(AmnCommon::I().FadeText(fresh.Get(), 0, 1, 0.8f, Ease::Linear)); });
    bind(fadeImage, [this] { StartRoutine(AmnCommon::I().FadeImage(star.Get(), 0, 1, 0.8f, Ease::Linear)); });
    // Fades the same star as the button before it, from 0 to 1 over the same 0.8.
    bind(fadeShow, [this] {
        StartRoutine(AmnCommon::I().FadeImageWithActive(star.Get(), 0, 1, 0.8f, Ease::Linear, 0.4f));
    });
    bind(stampIt, [this] { Stamp(); });
    bind(flyCoins, [this] { FlyCoins(); });
}

void TweensPage::Stamp() {
    engine::Node* node = stamp.Get();
    if (!node) return;
    // The stamp lands where it stands when it starts: a second press mid-flight starts from rest.
    engine::tween::KillTweensOf(node);
    // Put back only after the running tweens are killed; one still alive could overwrite these
    // values on its next step.
    node->SetLocalPosition(stampRest_);
    node->SetLocalScale(stampScale_);
    AmnCommon::I().ActSigned(node);
}

void TweensPage::FlyCoins() {
    // The stamp doubles as the place the coins leave from. Its position is read at the press, so
    // coins sent while it is moving start from where it is at that moment.
    engine::Node* from = stamp.Get();
    engine::Node* to = coinTarget.Get();
    engine::Node* parent = stage.Get();
    if (!from || !to || !parent) return;
    // The coins come from this page's own coin tag pool and go back to it when they land.
    AmnCommon::I().FlyTag(6, from->Position(), to->Position(), parent, {120, 120, 0}, this);
}

}  // namespace game
