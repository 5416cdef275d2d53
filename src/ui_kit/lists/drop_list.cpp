/*
 * Animates the height of the content area between minSize and the height it had at Wake. A click
 * raises the event, starts a tween and locks out further clicks through isMoving; the shown state
 * flips when the tween completes.
 */
#include "engine/tween/tweens.h"
#include "ui_kit/lists/display_list.h"

namespace KluvUI {

void UIDropList::Describe(engine::TypeInfo<UIDropList>& type) {
    type.Field("contentLayout", &UIDropList::contentLayout)
        .Field("contentArea", &UIDropList::contentArea)
        .Field("m_Button", &UIDropList::m_Button)
        .Field("onChangeDisplay", &UIDropList::onChangeDisplay)
        .Field("_dropListSize", &UIDropList::_dropListSize)
        .Field("isMoving", &UIDropList::isMoving)
        .Field("minSize", &UIDropList::minSize)
        .Method("OnClick", &UIDropList::OnClick);
}

void UIDropList::Wake() {
    if (contentArea) {
        engine::RectTransform& rect = contentArea->EnsureRect();
        // The designed height must be read before the next line collapses the area, as it is the
        // target of later expansions.
        _dropListSize = rect.Size();
        rect.SetSize(1, minSize);
    }
    if (m_Button) clickListener_ = m_Button->onClick.AddListener([this] { OnClick(); });
    isShow_ = false;
}

void UIDropList::OnClick() {
    if (isMoving) return;
    onChangeDisplay.Invoke(isShow_);
    if (!contentArea) return;  // nothing to move: the state stays as it is
    isMoving = true;
    // The callbacks hold their own reference and test it, so they cope with an area that goes away
    // during the move.
    engine::Ref<engine::Node> area = contentArea;
    // With a designed height of 500 and minSize 128, the first click moves from 128 to 500 and the
    // next one back.
    const float end = isShow_ ? minSize : _dropListSize.y;
    engine::tween::To<float>([area] { return area ? area->EnsureRect().Size().y : 0.f; },
                             [area](float h) {
                                 if (area) area->EnsureRect().SetSize(1, h);
                             },
                             end, 0.4f)
        .SetId(GetNode())
        .SetTarget(contentArea.Get())
        .OnComplete([this] {
            // Flipped here and not on a kill, so after an interrupted move the next click heads
            // for the same end again.
            isShow_ = !isShow_;
            isMoving = false;
        })
        .OnKill([this] { isMoving = false; });
}

void UIDropList::OnDestroy() {
    // The tween's callbacks capture this list, so it must not outlive it. The node is the id given
    // to SetId in OnClick.
    engine::tween::Kill(GetNode());
    if (m_Button) m_Button->onClick.RemoveListener(clickListener_);
}

}  // namespace KluvUI
