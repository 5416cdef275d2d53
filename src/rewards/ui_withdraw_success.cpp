#include "rewards/ui_withdraw_success.h"

#include "backend/os_data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/string_tool.h"

void UIWithdrawSuccess::Describe(engine::TypeInfo<UIWithdrawSuccess>& type) {
    type.Field("httpsTxt", &UIWithdrawSuccess::httpsTxt)
        .Field("linkGroup", &UIWithdrawSuccess::linkGroup)
        .Method("OnButtonClick", &UIWithdrawSuccess::OnButtonClick)
        .Method("Close", &UIWithdrawSuccess::Close);
}

void UIWithdrawSuccess::Init() {
    GetNode()->SetAsLastSibling();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    const auto& strategy = OSDataManager::I().ADStrategyResponseData();
    if (!strategy) return;  // the link of the last showing stays
    url = strategy->data.groupLink;
    // Without a link its caption and button would offer nothing.
    if (engine::Node* group = linkGroup.Get()) group->SetActive(!url.empty());
    if (engine::TextLabel* label = httpsTxt.Get()) {
        label->GetNode()->SetActive(!url.empty());
        label->SetText(KluvUtils::StringTool::CapLength(url, 120));
    }
}

void UIWithdrawSuccess::OnButtonClick() {
    // The link comes from the server: only a web address is handed to the system.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        engine::Log::Warn("the group link is not a web address; not opened");
        return;
    }
    engine::OpenAddress(url);
}

void UIWithdrawSuccess::Close() {
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}
