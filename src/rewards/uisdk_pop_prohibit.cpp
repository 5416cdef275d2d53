/*
 * Plays the notice's entrance and, on closing, its exit together with the quit request; without an
 * animation component both animations are skipped and the quit is still requested.
 */
#include "rewards/uisdk_pop_prohibit.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

void UISDKPopProhibit::Describe(engine::TypeInfo<UISDKPopProhibit>& type) {
    type.Field("pop", &UISDKPopProhibit::pop)
        .Method("Init", &UISDKPopProhibit::Init)
        .Method("Close", &UISDKPopProhibit::Close);
}

void UISDKPopProhibit::Wake() {
    // A component assigned beforehand is kept.
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UISDKPopProhibit::Init() {
    if (pop) pop->PopStart();
}

void UISDKPopProhibit::Close() {
    if (pop) pop->PopEnd();
    engine::Log::Info("UISDKPopProhibit closed: quitting");
    engine::Engine::Current().RequestQuit();
}
