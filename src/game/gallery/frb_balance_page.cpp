/*
 * Runs the reward balance, its widget and the cash-out panel against the live singleton managers,
 * with a sample account. Wake records the state it is about to change and then loads the sample;
 * Start fills the panel, and OnDestroy puts the recorded state back. Each button changes the
 * account first, then dispatches FRB_Refresh for listeners, and last calls ShowState, which reads
 * the balance back from the account. Because the managers are shared, whatever Wake changes must
 * have its counterpart in OnDestroy.
 */
#include "game/gallery/frb_balance_page.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/type_info.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"
#include "rewards/frb/ui_frb_withdraw.h"
#include "rewards/frb/ui_frb_withdraw_cash_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace game {

namespace {

const char* SizeName(E_FRBTrendValue size) {
    switch (size) {
        case E_FRBTrendValue::Big:
            return "big";
        case E_FRBTrendValue::Normal:
            return "normal";
        case E_FRBTrendValue::Small:
            return "small";
        case E_FRBTrendValue::Custom:
            return "custom";
    }
    // Reached only by a value outside the four named sizes.
    return "normal";
}

// One made-up cash-out choice: both amounts are display text, and nothing is calculated from them.
struct SampleOption {
    const char* amount;
    const char* cost;
    bool gray;
};
constexpr std::array<SampleOption, 3> kOptions{
    {{"$1", "10000", false}, {"$5", "50000", false}, {"$10", "100000", true}}};
// Horizontal distance between option centres. FillPanel subtracts 1 from the index, which centres
// exactly three options at -300, 0 and 300; another number of options needs a different offset.
constexpr float kOptionStep = 300;

}  // namespace

void FrbBalancePage::Describe(engine::TypeInfo<FrbBalancePage>& type) {
    type.Field("layer", &FrbBalancePage::layer)
        .Field("widget", &FrbBalancePage::widget)
        .Field("panel", &FrbBalancePage::panel)
        .Field("status", &FrbBalancePage::status)
        .Field("sampleAccount", &FrbBalancePage::sampleAccount)
        .Method("AddBig", &FrbBalancePage::AddBig)
        .Method("AddNormal", &FrbBalancePage::AddNormal)
        .Method("AddSmall", &FrbBalancePage::AddSmall)
        .Method("AddCustom", &FrbBalancePage::AddCustom)
        .Method("OpenWithdraw", &FrbBalancePage::OpenWithdraw)
        .Method("ClearBalance", &FrbBalancePage::ClearBalance);
}

void FrbBalancePage::Wake() {
    // Earning on, in memory only: the widget shows itself only then. Nothing marks the earning
    // record changed, and the strategy is given back when the page closes.
    if (OSGameManager* earning = OSGameManager::I()) {
        OSDataSave& record = OSDataManager::Instance().Data();
        // Must be copied before the record is overwritten below, since OnDestroy writes this copy
        // back. It may be empty, and then an empty value is restored.
        savedStrategy_ = record.aDStrategyResponseData;
        // Works on a copy of the current strategy, or on a default one if there is none, so that
        // only the earning switch differs.
        ADStrategyResponseData strategy = record.aDStrategyResponseData.value_or(ADStrategyResponseData{});
        strategy.data.earningSwitch = 1;
        record.aDStrategyResponseData = strategy;
        // True only if the switch was off before, so closing the page does not turn off earning
        // that was already on.
        switchedEarning_ = !earning->earningSwitch;
        earning->earningSwitch = true;
    }
    // The sample record is read from text: the saved "FRBAccount" record is neither read nor written.
    FRBAccountManager& account = FRBAccountManager::I();
    // Has to be read before InitBegin is given the sample; it decides whether OnDestroy tears the
    // three singletons down or leaves them running.
    startedAccount_ = !account.accountDataSave.has_value();
    FRBDataConfig::I().InitBegin();
    account.InitBegin(sampleAccount);
    FRBDataDesign::I().InitBegin("");
    // Ends the account's start-up only after the config, the account and the design have all begun
    // theirs.
    account.InitEnd();
}

void FrbBalancePage::Start() {
    FillPanel();
    ShowState("sample loaded", 0);
}

void FrbBalancePage::OnEnable() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !layer) return;
    auto& layers = ui->layerList;
    // The list is shared with the window manager, so the layer is added only if it is not there
    // yet; OnDisable removes it again.
    if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

void FrbBalancePage::OnDisable() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto& layers = ui->layerList;
    layers.erase(std::remove(layers.begin(), layers.end(), layer), layers.end());
}

// Reverses Wake: the strategy goes back as it was, the switch is turned off only if the page
// turned it on, and the three singletons are destroyed only if the account held no data before the
// page.
void FrbBalancePage::OnDestroy() {
    if (OSGameManager* earning = OSGameManager::I()) {
        OSDataManager::Instance().Data().aDStrategyResponseData = savedStrategy_;
        if (switchedEarning_) earning->earningSwitch = false;
    }
    if (startedAccount_) {
        FRBAccountManager::Destroy();
        FRBDataDesign::Destroy();
        FRBDataConfig::Destroy();
    }
}

// The account itself decides what a step of this size is worth. The amount is added before the
// refresh event goes out, so listeners that read the balance find the new one.
void FrbBalancePage::Pay(E_FRBTrendValue size) {
    FRBAccountManager& account = FRBAccountManager::I();
    const int amount = account.GetValue(size);
    account.AddValue(amount, size);
    // As the last landing icon of a flight would.
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::FRB_Refresh);
    ShowState(SizeName(size), amount);
}

void FrbBalancePage::OpenWithdraw() {
    UIManager* ui = UIManager::Instance();
    // The window is optional: without a UIManager, or when it returns no window, the click does
    // nothing.
    if (auto* window = ui ? ui->GetWindow<UIFRBWithdraw>(true) : nullptr) window->Init();
}

void FrbBalancePage::ClearBalance() {
    FRBAccountManager::I().Clear();
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::FRB_Refresh);
    ShowState("cleared", 0);
}

// Clones the panel's item node once per sample option and then opens the panel. It gives up early
// if the panel, its content node or its item is not set.
void FrbBalancePage::FillPanel() {
    UIFWithdrawCashRoot* cash = panel.Get();
    if (!cash || !cash->goContent || !cash->goItem) return;
    engine::Node* options = cash->goContent.Get();
    for (size_t i = 0; i < kOptions.size(); ++i) {
        engine::Node* cell = engine::Clone(cash->goItem.Get(), options);
        cell->SetName(fmt::format("option{}", i));
        cell->SetActive(true);
        cell->EnsureRect().SetAnchoredPosition({(static_cast<float>(i) - 1.f) * kOptionStep, 0.f});
        auto* item = cell->GetComponent<UIFRBWithdrawCashItem>();
        // A clone without the item component stays in place but keeps the template's own content.
        if (!item) continue;
        if (item->txtValue) item->txtValue->SetText(kOptions[i].amount);
        if (engine::Node* cost = item->goRemainTimesRoot.Get())
            if (engine::Node* count = cost->Find("count"))
                if (auto* label = count->GetComponent<engine::TextLabel>()) label->SetText(kOptions[i].cost);
        item->GrayState(kOptions[i].gray);
    }
    cash->Open(true);
    // A full cash-out fills its options when its data comes; here they are shown at once.
    options->SetActive(true);
    // Laid out last, once the options exist and their container is active.
    cash->SetLayoutVertical();
}

// Writes the current balance to the panel and one line to the status label. Either may be unset;
// the other is still updated. An amount of 0 marks a state message rather than a payment and drops
// the "+" part.
void FrbBalancePage::ShowState(const char* what, int amount) {
    FRBAccountManager& account = FRBAccountManager::I();
    const int held = account.balance();
    if (UIFWithdrawCashRoot* cash = panel.Get()) {
        if (cash->rnBalanceCoin) cash->rnBalanceCoin->SetTargetValue(static_cast<float>(held));
        if (cash->rnBalanceMoney)
            cash->rnBalanceMoney->SetTargetValue(static_cast<float>(held) / FRBInfoRoot::kBarFull);
        // The panel's rule bar has no driver of its own; the page shows the same progress there.
        if (cash->imgPg) cash->imgPg->SetFillAmount(FRBInfoRoot::BarFill(held));
        if (cash->txtWithdrawPg)
            cash->txtWithdrawPg->SetText(fmt::format("{}/{}", held, FRBInfoRoot::kBarFull));
    }
    engine::TextLabel* label = status.Get();
    if (!label) return;
    std::string stage = "past the last stage";
    // The negative check comes before the cast to size_t, which would turn -1 into a huge index.
    // An empty list or an index beyond its end keeps the default text.
    if (!account.itemDataList.empty() && account.curStage >= 0 &&
        static_cast<size_t>(account.curStage) < account.itemDataList.size()) {
        const FRBTrendData& record = *account.itemDataList[account.curStage];
        // curStage counts from 0 and the text from 1, so index 0 is shown as "stage 1".
        stage = fmt::format("stage {}: {:.1f} of {} steps", account.curStage + 1, record.currentTimes,
                            record.maxTimes);
    }
    label->SetText(amount > 0 ? fmt::format("+{} ({} step)   {}", amount, what, stage)
                              : fmt::format("{}   {}", what, stage));
}

}  // namespace game
