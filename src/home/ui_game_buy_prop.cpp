/*
 * Sells one kind of prop, for coins or for a watched video, and flies its icon to the prop's
 * button in the level. Open has to come first: it sets the type and price and clears the flags
 * that the buttons check. BuyProp, and WatchAd while the window still shows the same prop, end in
 * OnAdSucc, which records the props, starts the delayed close and sends the icon off. hasBuy
 * allows one such payment per opening.
 */
#include "home/ui_game_buy_prop.h"

#include <memory>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "app/tip_manager.h"
#include "app/ui_manager.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "engine/scene/type_info.h"
#include "engine/tween/tweens.h"
#include "level/props/prop_btn.h"
#include "level/props/prop_services.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "ui_kit/fly/fly_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/pool_support.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

namespace {

constexpr const char* kVideoPlacement = "道具_道具奖励";
constexpr const char* kVideoPositionType = "道具";
/// Long enough for any icon to land; an emitter is given back by then at the latest.
constexpr float kLongestFlight = 3.f;

/// Gives the emitter back once its icon has landed, or after the longest a flight can take.
engine::Routine ReturnEmitter(KluvUtils::PoolTicket ticket, std::shared_ptr<bool> landed) {
    // Looks every tenth of a second whether the icon has landed, about thirty times at most. If
    // the ticket no longer yields the node, there is nothing left to give back.
    for (float waited = 0; !*landed && waited < kLongestFlight; waited += 0.1f) {
        co_await engine::Seconds(0.1f);
        if (!ticket.Get()) co_return;
    }
    co_await engine::NextFrame();
    if (engine::Node* node = ticket.Get(); node && EasyPoolMgr::I)
        EasyPoolMgr::I->PutTarget(E_EasyPollType::UIFlyItem, node);
}

}  // namespace

void UIGameBuyProp::Describe(engine::TypeInfo<UIGameBuyProp>& type) {
    type.Field("pop", &UIGameBuyProp::pop)
        .Field("propPrice", &UIGameBuyProp::propPrice)
        .Field("txtItemNum", &UIGameBuyProp::txtItemNum)
        .Field("propTip", &UIGameBuyProp::propTip)
        .Field("lockTips", &UIGameBuyProp::lockTips)
        .Field("imgItem", &UIGameBuyProp::imgItem)
        .Field("spriteAtlasProp", &UIGameBuyProp::spriteAtlasProp)
        .Field("displayList", &UIGameBuyProp::displayList)
        .Field("e_PropType", &UIGameBuyProp::e_PropType)
        .Method("OnBtnClick", &UIGameBuyProp::OnBtnClick)
        .Method("Close", &UIGameBuyProp::Close);
}

void UIGameBuyProp::Register() {
    engine::TypeRegistry::Register<UIGameBuyProp>("UIGameBuyProp");
    // Prop buttons open this window through the hook set here. With no UI manager or no window the
    // call does nothing.
    PropBtn::openBuyWindow = [](E_PropType type) {
        UIManager* ui = UIManager::Instance();
        if (UIGameBuyProp* window = ui ? ui->GetWindow<UIGameBuyProp>(true) : nullptr) window->Open(type);
    };
}

void UIGameBuyProp::Wake() {
    if (!pop) pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>();
    KluvUtils::TranformExtend::AddBtnListener(GetNode());
}

void UIGameBuyProp::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UIGameBuyProp::RefreshLanguage);
}

void UIGameBuyProp::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UIGameBuyProp::RefreshLanguage);
}

// Basic props have no coin sale: Open offers them for a video only, and BuyProp turns them down.
bool UIGameBuyProp::IsVideoOnly(E_PropType type) { return PropServices::IsBasicProp(type); }

engine::Node* UIGameBuyProp::TargetOf(E_PropType type) { return NodeRecordCtrl::I().GetPropButton(type); }

// The four basic props named here have their own tip texts; the rest are looked up in
// PropServices.
std::string_view UIGameBuyProp::TipKeyOf(E_PropType type) {
    switch (type) {
        case E_PropType::Position:
            return "prop_tip_position";
        case E_PropType::Bomb_Circle:
            return "prop_tip_bomb_circle";
        case E_PropType::Rainbow:
            return "prop_tip_rainbow";
        case E_PropType::Knife:
            return "prop_tip_knife";
        default:
            return PropServices::TipKeyOf(type);
    }
}

std::string UIGameBuyProp::SpriteOf(E_PropType type) const {
    // The prop's own button shows the picture the player knows it by.
    if (engine::Node* button = TargetOf(type))
        if (auto* owner = button->GetComponent<PropBtn>(); owner && owner->itemIcon)
            if (const std::string& name = owner->itemIcon->SpriteName(); !name.empty()) return name;
    return PropServices::GetSpriteByType(spriteAtlasProp, type);
}

// The window is used again for prop after prop, so the flags of the last showing are cleared
// first; a hasBuy or closing_ left set would make the buttons dead. The type is stored before
// RefreshLanguage, which reads it to choose the tip.
void UIGameBuyProp::Open(E_PropType propType) {
    hasBuy = false;
    closing_ = false;
    if (pop) pop->PopStart();
    e_PropType = propType;
    propPriceNum = PropServices::GetPropPriceByType(propType);
    if (propPrice) propPrice->SetText(std::to_string(propPriceNum));
    if (engine::UiImage* image = imgItem.Get()) image->SetSprite(SpriteOf(propType));
    if (txtItemNum) txtItemNum->SetText("x" + std::to_string(PropServices::buy_addpropnum));

    // Basic props count as unlocked without a look at the saved state. For the others a missing
    // unlock comes before every offer, so a locked prop shows neither the buy nor the video
    // button.
    const bool unlocked = IsVideoOnly(propType) || App::DataManager().GetPropUnlockState(propType);
    if (KluvUI::UIDisplayList* list = displayList.Get()) {
        if (!unlocked) {
            list->SetDisplay(std::string("locked"));
        } else if (IsVideoOnly(propType)) {
            // A prop without a price is never offered for nothing.
            list->SetDisplay(std::string("video"));
        } else if (ConfigManager::IsNoAdMode) {
            list->SetDisplay(std::vector<std::string>{"buy", "video"});
        } else {
            list->SetDisplay(std::string("buy"));
        }
    }
    if (!unlocked && lockTips) {
        const int level = ConfigManager::GetPropUnlockLevel(static_cast<int>(propType));
        lockTips->SetText(
            KluvUtils::I18n::I18N::I().GetValue("pass_level_x_unlock", {std::to_string(level)}, {}));
    }
    RefreshLanguage();
}

void UIGameBuyProp::RefreshLanguage() {
    // Also called when the language changes, which may happen before a prop has been chosen; Other
    // has no tip to show.
    if (!propTip || e_PropType == E_PropType::Other) return;
    const std::string_view key = TipKeyOf(e_PropType);
    propTip->SetText(key.empty() ? std::string() : KluvUtils::I18n::I18N::I().GetValue(key));
}

void UIGameBuyProp::OnBtnClick(engine::Button* button) {
    App::AudioManager().Play(E_AudioType::Click, 1);
    // The click sounds for every tap, but once the window is closing nothing else happens.
    if (!button || closing_) return;
    const std::string& name = button->GetNode()->Name();
    if (name == "noBtn" || name == "closeBtn") {
        Close();
    } else if (name == "video") {
        // One video at a time, and none after a payment. The coin button below is likewise ignored
        // while a video is running, so the two cannot both pay for one opening.
        if (hasBuy || watching_) return;
        OSGameManager* earning = OSGameManager::I();
        AnalyticsManager::I().TrackButton_showEvent({"REWARDED_VIDEO", kVideoPlacement, kVideoPositionType,
                                                     earning ? earning->placement_idRewardAd() : ""});
        WatchAd().Forget("buy-prop ad");
    } else if (name == "buy" && !watching_) {
        BuyProp();
    }
}

void UIGameBuyProp::BuyProp() {
    if (hasBuy) return;
    // Only a prop with a price is sold for coins.
    if (propPriceNum <= 0 || IsVideoOnly(e_PropType)) return;
    DataManager& data = App::DataManager();
    // Having exactly the price is enough: with 100 coins a prop at 100 is sold and leaves 0.
    if (data.coinsNum() < propPriceNum) {
        App::TipManager().ShowMsg(KluvUtils::I18n::I18N::I().GetValue("Nocoins"));
        App::AudioManager().Play(E_AudioType::sound_common_sfx_error, 1);
        return;
    }
    // Set before anything is paid, so a second tap during the delay before closing buys nothing
    // more.
    hasBuy = true;
    OnAdSucc();
    data.SetCoinsNum(data.coinsNum() - propPriceNum);
    GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    App::AudioManager().Play(E_AudioType::sound_common_sfx_gem, 1);
}

// Waits for the video, then pays when the congratulations window calls back, or at once if that
// window cannot be opened.
engine::Task<> UIGameBuyProp::WatchAd() {
    const bool rewarded = co_await SDKGameAd::ShowAdWatching(watching_, true, false);
    // A skipped or failed ad pays nothing; the facade has told the player.
    if (!rewarded || hasBuy) co_return;
    UIManager* ui = UIManager::Instance();
    UIRBGainRedBag* congrats = ui ? ui->OpenWindow<UIRBGainRedBag>() : nullptr;
    const engine::Ref<UIGameBuyProp> self(this);
    // The prop is noted now, as the window may show another one by the time the payment runs. If
    // the video was for the knife and the window has since been opened for the rainbow, the knife
    // is added straight to the record and the rainbow's hasBuy stays unset.
    const E_PropType type = e_PropType;
    auto pay = [self, type] {
        UIGameBuyProp* window = self.Get();
        if (window && window->IsActiveAndEnabled() && !window->hasBuy && window->e_PropType == type) {
            window->hasBuy = true;
            window->OnAdSucc();
        } else {
            // The window went with its scene, was closed while the video played, or shows
            // something else now: the watched video still pays.
            App::DataManager().PropDirty(type, PropServices::buy_addpropnum, true);
        }
        App::AudioManager().Play(E_AudioType::sound_common_sfx_gem, 1);
    };
    if (congrats)
        congrats->Open(true, 0, pay);
    else
        pay();
}

// Hands over the props for both ways of paying. The record changes first; the icon's flight is
// only for show, and each way out ends in PropData_Dirty, sent at once or on landing, so that the
// button catches up with the record.
void UIGameBuyProp::OnAdSucc() {
    const E_PropType type = e_PropType;
    // Kept in the record at once, so that leaving the level before the icon lands loses nothing;
    // the button shows the new count when the icon reaches it.
    App::DataManager().PropDirty(type, PropServices::buy_addpropnum, false);
    StartRoutine(CloseLater());

    engine::Node* target = TargetOf(type);
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* node = target && pools ? pools->GetTarget(E_EasyPollType::UIFlyItem) : nullptr;
    auto* emitter = node ? node->GetComponent<KluvUI::UIFlyItem>() : nullptr;
    if (!emitter) {
        // A pooled node without the fly component goes back to the pool, and since no icon will
        // land, the new count is announced right away.
        if (node) pools->PutTarget(E_EasyPollType::UIFlyItem, node);
        GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
        return;
    }
    node->SetParent(NodeRecordCtrl::I().UIFxRoot.Get(), false);
    node->SetLocalPosition(glm::vec3(0.f));
    node->SetActive(true);
    emitter->radiusMin = 80;
    emitter->radiusMax = 100;
    const std::string sprite = SpriteOf(type);
    // Used on the template and again on each copy as it is emitted. The icon starts at twice its
    // size and shrinks to normal within half a second.
    auto paint = [sprite](engine::Node* copy) {
        auto* image = copy ? copy->GetComponentInChildren<engine::UiImage>(true) : nullptr;
        if (!image) return;
        image->SetSprite(sprite);
        image->SetNativeSize();
        engine::Node* icon = image->GetNode();
        icon->SetLocalScale(glm::vec3(2.f, 2.f, 1.f));
        engine::tween::Scale(icon, glm::vec3(1.f), 0.5f).SetId(engine::TweenId(icon));
    };
    // Without a cloneObject the emitter's first child is taken as the template; if there is none
    // either, paint does nothing.
    engine::Node* templ = emitter->cloneObject.Get();
    if (!templ && node->ChildCount() > 0) templ = node->GetChild(0);
    paint(templ);
    // Shared by the landing callback and the waiting routine, so it lives until both are done with
    // it.
    auto landed = std::make_shared<bool>(false);
    // The emitter comes from a pool, so both callbacks are set anew for this flight, before Emit
    // can use them.
    emitter->onActEnd = [](engine::Node*) { GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty); };
    emitter->onAllActEnd = [landed](engine::Node*) { *landed = true; };
    const glm::vec3 from = imgItem ? imgItem->GetNode()->Position() : GetNode()->Position();
    emitter->Emit(from, target->Position(), PropServices::buy_addpropnum, kFlightTime,
                  [paint](engine::Node* copy, int, int) { paint(copy); });
    // Run on the emitter and not on this window, which CloseLater is about to close while the icon
    // may still be flying.
    emitter->StartRoutine(ReturnEmitter(KluvUtils::PoolTicket(node), landed));
}

engine::Routine UIGameBuyProp::CloseLater() {
    co_await engine::Seconds(kCloseAfter);
    Close();
}

void UIGameBuyProp::Close() {
    // The player may close the window during CloseLater's wait; the second call then stops here,
    // and PopEnd is not played twice.
    if (closing_) return;
    closing_ = true;
    if (pop) pop->PopEnd();
}
