/*
 * Slides a panel horizontally in from one side and out to the other, by its own width, around a
 * rest position. InitRectAndPos has to record that position before the other calls, since they all
 * measure from it. Both directions run through Slide, which keeps one tween per panel, and
 * slidingOut_ marks a slide-out in progress until it ends or the panel is shown or reset.
 */
#include "home/panel_tween.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

void PanelTween::Describe(engine::TypeInfo<PanelTween>& type) {
    type.Field("centerTrans", &PanelTween::centerTrans)
        .Field("speedPop", &PanelTween::speedPop)
        .Field("easePop", &PanelTween::easePop);
}

void PanelTween::InitRectAndPos() {
    if (centerTrans) initPos = centerTrans->LocalPosition();
}

float PanelTween::Width() const {
    engine::Node* panel = centerTrans.Get();
    // Without a panel or a rect the width is 0, so a slide-in starts at its own end point.
    return panel && panel->Rect() ? panel->Rect()->Size().x : 0.f;
}

void PanelTween::Slide(float fromX, float toX, bool hideAtEnd, std::function<void()> callback) {
    engine::Node* panel = centerTrans.Get();
    if (!panel) return;
    // The panel's id is shared by its slides, so a new one replaces the old instead of both
    // driving x.
    engine::tween::Kill(engine::TweenId(panel));
    panel->SetLocalPosition({fromX, initPos.y, initPos.z});
    engine::Ref<engine::Node> self = GetNode();
    const engine::Ref<PanelTween> tween(this);
    engine::tween::NewSequence()
        .Append(engine::tween::LocalMoveX(panel, toX, speedPop).SetEase(easePop))
        .AppendCallback([self, tween, hideAtEnd, callback = std::move(callback)] {
            // The flag is cleared and the node hidden before the callback runs, so a callback that
            // opens the panel again is not undone by this step.
            if (PanelTween* owner = tween.Get()) owner->slidingOut_ = false;
            if (hideAtEnd)
                if (engine::Node* node = self.Get()) node->SetActive(false);
            if (callback) callback();
        })
        .SetId(engine::TweenId(panel));
}

void PanelTween::OnPanelTweenIn(PanelAnimateState panelState, std::function<void()> callback) {
    // A slide-in can cut a slide-out short before its last step clears the flag; left set, it
    // would make the next close do nothing.
    slidingOut_ = false;
    GetNode()->SetActive(true);
    const float x0 = initPos.x;
    const float w = Width();
    switch (panelState) {
        // MOVE_RIGHT names the direction of travel: with rest x 0 and width 1080, the panel enters
        // from -1080 and later leaves towards 1080.
        case PanelAnimateState::MOVE_RIGHT:
            Slide(x0 - w, x0, false, std::move(callback));
            break;
        case PanelAnimateState::MOVE_LEFT:
            Slide(x0 + w, x0, false, std::move(callback));
            break;
        case PanelAnimateState::NONE:
            if (centerTrans) centerTrans->SetLocalPosition(initPos);
            if (callback) callback();
            break;
    }
}

void PanelTween::OnPanelTweenOut(PanelAnimateState panelState, std::function<void()> callback) {
    // A panel that is already sliding out takes no second close: starting the slide again would
    // carry it a further width away each time and put off hiding it for as long as taps come.
    if (slidingOut_) return;
    engine::Node* panel = centerTrans.Get();
    // Starts from where the panel is now, so closing during a slide-in does not make it jump.
    const float x = panel ? panel->LocalPosition().x : initPos.x;
    const float w = Width();
    switch (panelState) {
        case PanelAnimateState::MOVE_RIGHT:
            slidingOut_ = true;
            Slide(x, initPos.x + w, true, std::move(callback));
            break;
        case PanelAnimateState::MOVE_LEFT:
            slidingOut_ = true;
            Slide(x, initPos.x - w, true, std::move(callback));
            break;
        case PanelAnimateState::NONE:
            GetNode()->SetActive(false);
            if (callback) callback();
            break;
    }
}

void PanelTween::InitPanelTween(PanelAnimateState panelState, bool isShow) {
    slidingOut_ = false;
    GetNode()->SetActive(isShow);
    engine::Node* panel = centerTrans.Get();
    if (!panel) return;
    const float w = Width();
    float x = initPos.x;
    // Parks the panel where a slide-out with the same state would end, at rest x plus or minus one
    // width; NONE leaves it at rest.
    if (panelState == PanelAnimateState::MOVE_RIGHT) x += w;
    if (panelState == PanelAnimateState::MOVE_LEFT) x -= w;
    panel->SetLocalPosition({x, initPos.y, initPos.z});
}
