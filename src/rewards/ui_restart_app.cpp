/*
 * Plays the window in and out and turns a click on the restart button into a delayed native
 * restart. The click starts the exit first, then launches a task that nothing awaits, so the pause
 * runs alongside the exit.
 */
#include "rewards/ui_restart_app.h"

#include "app/ui_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "engine/platform/log.h"

void UIRestartAPP::Describe(engine::TypeInfo<UIRestartAPP>& type) {
    type.Field("pop", &UIRestartAPP::pop)
        .Method("Init", &UIRestartAPP::Init)
        .Method("Close", &UIRestartAPP::Close)
        .Method("OnBtnClick", &UIRestartAPP::OnBtnClick);
}

void UIRestartAPP::Wake() {
    // With no animator assigned and none on the root, Init still raises the window, but neither
    // entrance nor exit plays.
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UIRestartAPP::Start() {
    if (UIManager* manager = UIManager::Instance()) manager->AddBtnListener(GetNode());
}

void UIRestartAPP::Init() {
    GetNode()->SetAsLastSibling();
    if (pop) pop->PopStart();
}

void UIRestartAPP::Close() {
    if (pop) pop->PopEnd();
}

void UIRestartAPP::OnBtnClick(engine::Button* button) {
    if (!button || button->GetNode()->Name() != kRestartButton) return;
    Close();
    RestartAndroidProcess().Forget("app restart");
}

engine::Task<> UIRestartAPP::RestartAndroidProcess() {
    co_await engine::Seconds(kRestartDelaySeconds);
    engine::Log::Info("UIRestartAPP restarting the process");
    ASAD::RestartAPPManager::RestartAndroidProcess();
}
