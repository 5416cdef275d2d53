#include "rewards/uisdk_reset_login.h"

void UISDKResetLogin::Describe(engine::TypeInfo<UISDKResetLogin>& type) {
    type.Field("pop", &UISDKResetLogin::pop)
        .Method("Init", &UISDKResetLogin::Init)
        .Method("Close", &UISDKResetLogin::Close);
}

void UISDKResetLogin::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
}

void UISDKResetLogin::Init() {
    if (pop) pop->PopStart();
}

void UISDKResetLogin::Close() {
    if (pop) pop->PopEnd();
}
