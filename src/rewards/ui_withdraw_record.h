#pragma once
// The list of the player's cash-out orders, in two tabs: under review and completed. Each tab
// shown asks the backend for its list; only the answer to the newest request of this opening
// draws, so a slow answer can neither reopen a closed window nor fill the other tab.
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/withdrawal_record_records.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "ui_kit/tabs/ui_base_tab.h"

class UIWithdrawRecord : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawRecord";

    engine::Ref<KluvUI::UIGroupTab> groupTab;
    engine::Ref<engine::RecyclingList> recordListView;
    /// 0 under review, 1 completed.
    int curPage = 0;
    std::vector<std::string> TabNames{"Reviewing", "Completed"};
    int _lastQuestCount = 0;

    static void Describe(engine::TypeInfo<UIWithdrawRecord>& type);

    /// On the window the manager opened hidden: it shows itself when the first answer comes.
    void Init();
    void Refresh();
    void RefreshTab();
    void OnRefreshTab(engine::Node* tab, bool selected);
    void OnTabChange(int index);
    engine::Task<void> RefreshPage(int page);
    void Close();

    /// The backend status a tab asks for.
    static int StatusOfPage(int page) { return page == 0 ? 2 : page; }
    const std::vector<WithdrawalRecordData>& Records() const { return records_; }

private:
    void Wake() override;
    void OnDisable() override;
    void FillCell(engine::Node* cell, int index);

    std::vector<WithdrawalRecordData> records_;
    // Raised by every request and by every closing: an answer draws only under its own number.
    int generation_ = 0;
    bool closed_ = false;
};
