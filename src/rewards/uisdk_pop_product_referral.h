#pragma once
// The list of the makers' other products: one featured at the top, the rest below it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/product_referral_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "rewards/uisdk_cell_referral_bar.h"

class UISDKPopProductReferral : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKPopProductReferral";

    engine::Ref<UISDKCellReferralBar> bigBar;
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> preGo;
    /// The list in use: the preloaded one taken at the first opening, or this window's own answer.
    std::optional<ProductReferralListData> datas;
    std::vector<ProductReferralData> products;

    static void Describe(engine::TypeInfo<UISDKPopProductReferral>& type);

    /// Started, not awaited, on the window the caller took shown.
    engine::Task<void> Init();
    engine::Task<void> GetProductReferral();
    /// Both referral lists from the backend, through the shared answer handling (its notice shown);
    /// none when the call failed or was refused.
    static engine::Task<std::optional<ProductReferralListData>> RequestLists();
    /// The lists preloaded at start-up, taken into `datas` when it has none yet: a referral window
    /// keeps the list it first took. False when nothing was preloaded.
    static bool TakePreloaded(std::optional<ProductReferralListData>& datas);
    /// RequestLists kept in `datas`, a referral window's own copy: true when its list `shown` has a
    /// product. Awaited from the window's own routine, which ends with the window that holds
    /// `datas`.
    static engine::Task<bool> FetchLists(std::optional<ProductReferralListData>& datas,
                                         std::vector<ProductReferralData> ProductReferralListData::* shown);
    void RefreshData();
    static void StartLoadProductIcon(const std::string& url, const std::string& key);
    void Close();

private:
    bool requesting_ = false;
};
