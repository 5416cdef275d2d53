/*
 * Init starts the pop's enter, and the submit and close buttons both go through OnButtonDown to
 * the one Close that plays its exit.
 */
#include "home/ui_setting_feedback.h"

#include "app/audio_manager.h"

void UIPopFeedBack::Describe(engine::TypeInfo<UIPopFeedBack>& type) {
    type.Field("pop", &UIPopFeedBack::pop)
        .Method("Init", &UIPopFeedBack::Init)
        .Method("OnButtonDown", &UIPopFeedBack::OnButtonDown)
        .Method("Close", &UIPopFeedBack::Close);
}

void UIPopFeedBack::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UIPopFeedBack::Init() {
    if (pop) pop->PopStart();
}

void UIPopFeedBack::OnButtonDown(std::string type) {
    // Any other name returns before the sound, so it neither clicks nor closes the form.
    if (type != "submit" && type != "close") return;
    AudioManager::I().Play("close", 1);
    Close();
}

void UIPopFeedBack::Close() {
    if (pop) pop->PopEnd();
}
