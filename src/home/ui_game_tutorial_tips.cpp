/*
 * Presents a tool prop and runs the caller's callback when the window is dismissed. Init places
 * the tap target, sets the pictures and starts Show, which reveals the description and then the
 * tap hint. A tap and a direct Close end in the same place, and the callback runs at most once per
 * showing.
 */
#include "home/ui_game_tutorial_tips.h"

#include "engine/tween/tweens.h"
#include "home/level_play_links.h"
#include "ui_kit/pop/ui_pop_animate.h"

void UIGameTutorialTips::Describe(engine::TypeInfo<UIGameTutorialTips>& type) {
    type.Field("tapTipsText", &UIGameTutorialTips::tapTipsText)
        .Field("itemTipsText", &UIGameTutorialTips::itemTipsText)
        .Field("itemImage", &UIGameTutorialTips::itemImage)
        .Field("itemTipsImage", &UIGameTutorialTips::itemTipsImage)
        .Field("itemAtlas", &UIGameTutorialTips::itemAtlas)
        .Field("windowRoot", &UIGameTutorialTips::windowRoot)
        .Field("touchTipsRoot", &UIGameTutorialTips::touchTipsRoot)
        .Field("particles", &UIGameTutorialTips::particles)
        .Method("OnTouchTips", &UIGameTutorialTips::OnTouchTips)
        .Method("Close", &UIGameTutorialTips::Close);
}

void UIGameTutorialTips::Init(const glm::vec3& itemPosition, E_PropType propType,
                              std::function<void()> onClose) {
    onWindowClose = std::move(onClose);
    closing_ = false;
    if (engine::Node* target = touchTipsRoot.Get()) {
        target->SetActive(true);
        target->SetPosition(itemPosition);
    }
    e_PropType = propType;
    LevelPlayLinks& level = LevelPlayLinks::I();
    // The sprite lookup is a link that may be unset; the name is then empty and the pictures keep
    // what they had.
    const std::string sprite = level.propSprite ? level.propSprite(itemAtlas, propType) : std::string();
    if (!sprite.empty()) {
        if (itemImage) itemImage->SetSprite(sprite);
        if (itemTipsImage) itemTipsImage->SetSprite(sprite);
    }
    // Emptied so that an earlier prop's description is not seen before Show writes the new one.
    if (itemTipsText) itemTipsText->SetText("");
    if (tapTipsText) tapTipsText->GetNode()->SetActive(false);
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    StartRoutine(Show());
}

// The waits form a timeline: the panel scales until 0.5 s, the description runs from 1.0 to 1.5 s,
// and the tap hint appears at 2.0 s.
engine::Routine UIGameTutorialTips::Show() {
    if (engine::Node* panel = windowRoot.Get()) engine::tween::Scale(panel, glm::vec3(1), 0.5f);
    co_await engine::Seconds(0.5f);
    co_await engine::Seconds(0.5f);
    if (itemTipsText) engine::tween::Text(itemTipsText, PropTipText(e_PropType), 0.5f, true);
    co_await engine::Seconds(0.5f);
    co_await engine::Seconds(0.5f);
    if (tapTipsText) tapTipsText->GetNode()->SetActive(true);
    if (touchTipsRoot) touchTipsRoot->SetActive(true);
    co_await engine::Seconds(1.f);
}

void UIGameTutorialTips::OnTouchTips() {
    if (closing_) return;
    if (tapTipsText) tapTipsText->GetNode()->SetActive(false);
    if (touchTipsRoot) touchTipsRoot->SetActive(false);
    if (particles) particles->Play();
    Close();
}

void UIGameTutorialTips::Close() {
    if (closing_ && !onWindowClose) return;
    closing_ = true;
    // Moved out and run last, so a callback that calls Init for another prop keeps the new
    // callback and the cleared flag.
    auto run = std::move(onWindowClose);
    onWindowClose = nullptr;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopEnd();
    if (run) run();
}
