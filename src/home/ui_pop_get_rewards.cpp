/*
 * Shows a reward amount and lets the player close the window once. Init resets the state and
 * starts the pop-in, the counting number and the routine that brings in the button; the close
 * press runs the callback and then the pop-out.
 */
#include "home/ui_pop_get_rewards.h"

#include "app/audio_manager.h"
#include "engine/tween/tweens.h"
#include "ui_kit/pop/ui_pop_animate.h"

void UIPopGetRewards::Describe(engine::TypeInfo<UIPopGetRewards>& type) {
    type.Field("addADMoney_num", &UIPopGetRewards::addADMoney_num)
        .Field("nextButton", &UIPopGetRewards::nextButton)
        .Method("OnButtonDown", &UIPopGetRewards::OnButtonDown);
}

void UIPopGetRewards::Init(const ItemSlot& slot, std::function<void()> onClose) {
    Init(slot.itemType, slot.count, std::move(onClose));
}

void UIPopGetRewards::Init(const std::string&, int value, std::function<void()> onClose) {
    callback = std::move(onClose);
    // Cleared on each Init, so a reused window can be closed again.
    closing_ = false;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    if (engine::TextLabel* label = addADMoney_num.Get()) {
        // The count waits half a second, and until then an earlier amount would still be visible.
        label->SetText("0");
        engine::tween::Text(addADMoney_num, std::to_string(value), 0.5f, true, engine::ScrambleMode::Numerals)
            .SetDelay(0.5f);
    }
    StartRoutine(GetReward());
}

engine::Routine UIPopGetRewards::GetReward() {
    if (nextButton) nextButton->SetActive(false);
    AudioManager::I().Play("chest_open2", 1);
    co_await engine::Seconds(0.5f);
    if (engine::Node* button = nextButton.Get()) {
        // Shrunk before it is activated, so it never flashes at full size.
        button->SetLocalScale(glm::vec3(0));
        button->SetActive(true);
        engine::tween::Scale(button, glm::vec3(1), 0.5f);
    }
}

void UIPopGetRewards::OnButtonDown(std::string type) {
    if (type != "close" || closing_) return;
    closing_ = true;
    AudioManager::I().Play("close", 1);
    // Runs a copy, so a callback that replaces the member does not destroy the function being
    // executed. An empty one is skipped.
    if (auto run = callback) run();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopEnd();
}
