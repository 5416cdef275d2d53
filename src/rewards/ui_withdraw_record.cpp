/*
 * Shows withdrawal records under two tabs, asking the backend again at each opening and tab
 * change. Init or a tab change leads to Refresh, which redraws the tabs and starts RefreshPage;
 * its answer replaces the records that FillCell hands to the list's rows. A request counter shared
 * by RefreshPage, Close and OnDisable decides whether an answer may still draw.
 */
#include "rewards/ui_withdraw_record.h"

#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/ui/text_label.h"
#include "rewards/cell_record.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/i18n/i18n.h"

namespace {

// Matches the two captions set in Wake.
constexpr int kTabs = 2;

void SetActive(engine::Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

}  // namespace

void UIWithdrawRecord::Describe(engine::TypeInfo<UIWithdrawRecord>& type) {
    type.Field("groupTab", &UIWithdrawRecord::groupTab)
        .Field("recordListView", &UIWithdrawRecord::recordListView)
        .Field("curPage", &UIWithdrawRecord::curPage)
        .Method("Close", &UIWithdrawRecord::Close);
}

void UIWithdrawRecord::Wake() {
    const KluvUtils::I18n::I18N& words = KluvUtils::I18n::I18N::I();
    TabNames = {words.GetValue("tab_Reviewing"), words.GetValue("tab_Completed")};
    // The handlers hold a reference that is tested on each call, so one that fires after the
    // window is gone does nothing.
    engine::Ref<UIWithdrawRecord> self(this);
    if (KluvUI::UIGroupTab* tabs = groupTab.Get()) {
        tabs->onRefreshCell = [self](engine::Node* tab, bool selected) {
            if (UIWithdrawRecord* window = self.Get()) window->OnRefreshTab(tab, selected);
        };
        tabs->onTabChange.AddListener([self](int index) {
            if (UIWithdrawRecord* window = self.Get()) window->OnTabChange(index);
        });
    }
    if (engine::RecyclingList* list = recordListView.Get())
        list->SetFill([self](engine::Node* cell, int index) {
            if (UIWithdrawRecord* window = self.Get()) window->FillCell(cell, index);
        });
}

void UIWithdrawRecord::OnDisable() {
    // Whatever was asked before the window went away no longer draws.
    ++generation_;
    closed_ = true;
}

void UIWithdrawRecord::Init() {
    closed_ = false;
    GetNode()->SetAsLastSibling();
    Refresh();
}

void UIWithdrawRecord::Refresh() {
    RefreshTab();
    RefreshPage(curPage).Forget("order records");
}

void UIWithdrawRecord::RefreshTab() {
    KluvUI::UIGroupTab* tabs = groupTab.Get();
    if (!tabs) return;
    tabs->curIndex = curPage;
    // The tabs are laid out before the captions are written, because the loop below looks them up
    // by child index.
    if (auto* fill = tabs->GetNode()->GetComponent<KluvUI::UILayoutFill>()) fill->FillChild(kTabs);
    tabs->ForceUpdateDisplay(curPage);
    for (int i = 0; i < kTabs && i < static_cast<int>(TabNames.size()); ++i) {
        engine::Node* tab = tabs->GetNode()->GetChild(static_cast<size_t>(i));
        engine::Node* caption = tab ? tab->Find("Txt") : nullptr;
        if (auto* label = caption ? caption->GetComponent<engine::TextLabel>() : nullptr)
            label->SetText(TabNames[static_cast<size_t>(i)]);
    }
}

void UIWithdrawRecord::OnRefreshTab(engine::Node* tab, bool selected) {
    if (tab) SetActive(tab->Find("line"), selected);
}

void UIWithdrawRecord::OnTabChange(int index) {
    curPage = index;
    Refresh();
}

engine::Task<void> UIWithdrawRecord::RefreshPage(int page) {
    const int status = StatusOfPage(page);
    engine::Log::Info("当前的tab页{}", status);
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return;
    WithdrawalRecordRequestData request;
    request.pageNum = 0;
    request.pageSize = 0;
    request.status = status;
    // Each request takes the next number. If the first tab's request got 5 and the second tab's 6,
    // a late answer to 5 no longer matches and cannot overwrite the second tab's rows.
    const int mine = ++generation_;
    manager->OpenLoading();
    std::optional<WithdrawalRecordResponseData> answer =
        co_await GuardedCall(manager->Http().WithdrawalRecord(request), "order records");
    manager = OSGameManager::I();
    if (!manager) co_return;
    if (mine != generation_) {
        // A newer request owns the overlay and the list; with none (the window closed), this
        // answer still ends the overlay and its result codes still count, silently.
        if (closed_) manager->HandlePublicResponse(answer, false);
        co_return;
    }
    // A window still inactive after Init appears only now, once the request has ended, even if the
    // answer is then refused.
    if (!GetNode()->ActiveSelf()) {
        GetNode()->SetActive(true);
        if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    }
    if (!manager->HandlePublicResponse(answer, true)) co_return;

    RefreshTab();
    // Replaced before the list is touched, since FillCell reads the rows from here.
    records_ = std::move(answer->data.record);
    engine::RecyclingList* list = recordListView.Get();
    const int count = static_cast<int>(records_.size());
    // With the same number of rows the cells are only refilled, with no jump to the top; a changed
    // count rebuilds the list from zero and scrolls to the start.
    if (count == _lastQuestCount) {
        if (list) list->RefreshCells();
        co_return;
    }
    _lastQuestCount = count;
    if (!list) co_return;
    list->SetCount(0);
    list->SetCount(count);
    list->ScrollToIndex(0);
}

void UIWithdrawRecord::FillCell(engine::Node* cell, int index) {
    // Guards against an index left over from a longer list.
    if (!cell || index < 0 || index >= static_cast<int>(records_.size())) return;
    if (auto* row = cell->GetComponent<CellRecord>())
        row->ScrollCellContent(records_[static_cast<size_t>(index)]);
}

void UIWithdrawRecord::Close() {
    // Done before the closing animation and not left to OnDisable, so an answer arriving meanwhile
    // cannot draw. A second increase there does no harm, as only inequality counts.
    ++generation_;
    closed_ = true;
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}
