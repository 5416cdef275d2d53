/*
 * Declares a window whose Init is a coroutine: it may suspend for a download, so the bar can be
 * filled after the window is already showing.
 */
#pragma once
// The one product offered after every second cash-out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/product_referral_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "rewards/uisdk_cell_referral_bar.h"

class UIPopWithdrawReferral : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopWithdrawReferral";

    engine::Ref<UISDKCellReferralBar> bigBar;
    std::optional<ProductReferralListData> datas;
    // Holds the full after-cash-out list when preloaded, but just its first entry when downloaded.
    std::vector<ProductReferralData> products;

    static void Describe(engine::TypeInfo<UIPopWithdrawReferral>& type);

    engine::Task<void> Init();
    engine::Task<void> GetProductReferral();
    static void StartLoadProductIcon(const std::string& url, const std::string& key);
    void Close();
};
