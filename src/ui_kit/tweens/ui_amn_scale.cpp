/*
 * Loops a tween sequence around a rest pose that Wake records. Play starts a routine that waits
 * deltaPlayTime, builds the sequence for the chosen type and sets it looping under the node's id.
 * Stop may come during the wait or the loop, so it ends both the routine and the tweens with that
 * id.
 */
#include "ui_kit/tweens/ui_amn_scale.h"

#include "engine/tween/tweens.h"

namespace tween = engine::tween;

void UIAmnScale::Describe(engine::TypeInfo<UIAmnScale>& type) {
    type.Field("scaleType", &UIAmnScale::scaleType)
        .Field("deltaPlayTime", &UIAmnScale::deltaPlayTime)
        .Field("deltaTime", &UIAmnScale::deltaTime)
        .Field("runTime", &UIAmnScale::runTime)
        .Field("scaleRateOffset", &UIAmnScale::scaleRateOffset)
        .Field("rotateOffset", &UIAmnScale::rotateOffset)
        .Field("posOffset", &UIAmnScale::posOffset)
        .Field("isRunOnEnable", &UIAmnScale::isRunOnEnable)
        .Method("Play", &UIAmnScale::Play)
        .Method("Stop", &UIAmnScale::Stop);
}

void UIAmnScale::Wake() {
    // Taken once, before the first loop, so a Play after a Stop in mid-bump still aims at the true
    // rest pose instead of drifting further each time.
    engine::Node* node = GetNode();
    scaleInit = node->LocalScale();
    eulerInit = node->LocalEulerAngles();
    localPosInit = node->LocalPosition();
}

void UIAmnScale::OnEnable() {
    if (isRunOnEnable) Play();
}

void UIAmnScale::OnDisable() {
    // mIsAct is never cleared, so once Play has run, each disable calls Stop.
    if (mIsAct) Stop();
}

void UIAmnScale::Play() {
    if (mIsPlay) return;
    mIsAct = true;
    // Set before the routine starts, so a second Play during the wait does not queue a second
    // loop.
    mIsPlay = true;
    pending_ = StartRoutine(BuildLater());
}

void UIAmnScale::Stop() {
    mIsPlay = false;
    pending_.Stop();
    tween::Kill(GetNode());
}

engine::Routine UIAmnScale::BuildLater() {
    co_await engine::Seconds(deltaPlayTime);
    if (!mIsPlay) co_return;
    if (scaleType == E_ScaleType::Twice)
        BuildTwice();
    else
        BuildWithRotateMove();
    seq.SetLoops(-1).SetId(GetNode());
}

void UIAmnScale::BuildTwice() {
    engine::Node* node = GetNode();
    const glm::vec3 bumped = scaleInit * (1 + scaleRateOffset);
    seq = tween::NewSequence();
    // A rest scale of 1 and an offset of 0.1 run 1.1, 1, 1.1, 1; with runTime 0.1 and deltaTime 2
    // one loop lasts 2.4 s.
    for (const glm::vec3& scale : {bumped, scaleInit, bumped, scaleInit})
        seq.Append(tween::Scale(node, scale, runTime).SetEase(engine::Ease::InSine));
    seq.AppendInterval(deltaTime);
}

void UIAmnScale::BuildWithRotateMove() {
    engine::Node* node = GetNode();
    node->SetLocalEulerAngles(eulerInit);
    const glm::vec3 bumped = scaleInit * (1 + scaleRateOffset);
    // Half the angle to each side: rotateOffset 10 tilts to +5, then -5 degrees.
    const glm::vec3 sway(0, 0, rotateOffset / 2);
    // Only x is mirrored: posOffset (3, 2, 0) goes to (-3, 2, 0) on one side and (3, 2, 0) on the
    // other.
    const glm::vec3 left = localPosInit + glm::vec3(-posOffset.x, posOffset.y, posOffset.z);
    const glm::vec3 right = localPosInit + posOffset;
    struct Group {
        glm::vec3 scale, euler, position;
    };
    seq = tween::NewSequence();
    for (const Group& group :
         {Group{bumped, eulerInit + sway, left}, Group{scaleInit, eulerInit, localPosInit},
          Group{bumped, eulerInit - sway, right}, Group{scaleInit, eulerInit, localPosInit}}) {
        // Append opens the group and the two joins run beside it, so it has to come first.
        seq.Append(tween::Scale(node, group.scale, runTime).SetEase(engine::Ease::InSine));
        seq.Join(tween::Rotate(node, group.euler, runTime, engine::RotateMode::Fast));
        seq.Join(tween::MoveLocal(node, group.position, runTime));
    }
    seq.AppendInterval(deltaTime);
}
