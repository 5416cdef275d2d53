/*
 * Fixes the spelling of event names as compile-time C strings, so posters and listeners that use a
 * constant agree, and a misspelt constant fails to compile where a misspelt literal would quietly
 * be another event. The constants carry text only: the argument types of an event are set by the
 * first listener in its chain, not here.
 */
#pragma once
// The names of every event the game posts and hears; each constant's value is its own name.

namespace KluvEvents {

// Scene data can hold a name as plain text, in a GlobalEventListener's EVENT_NAME, so a changed
// value here must be changed there too.
struct GlobalEvents {
    static constexpr const char* SpriteClick_FruitItem = "SpriteClick_FruitItem";
    static constexpr const char* SpriteClick_PropItem = "SpriteClick_PropItem";
    static constexpr const char* SwitchCustomer = "SwitchCustomer";
    static constexpr const char* CupDirty = "CupDirty";
    static constexpr const char* Data_Score_Dirty = "Data_Score_Dirty";
    static constexpr const char* UIComboTip = "UIComboTip";
    static constexpr const char* PropData_Dirty = "PropData_Dirty";
    static constexpr const char* RefreshCoinsNum = "RefreshCoinsNum";
    static constexpr const char* RefreshRedPoint = "RefreshRedPoint";
    static constexpr const char* RefreshUIRect = "RefreshUIRect";
    static constexpr const char* RefreshFromIbuChange = "RefreshFromIbuChange";
    static constexpr const char* OnGuideEvent = "OnGuideEvent";
    static constexpr const char* Refresh_TopRoot = "Refresh_TopRoot";
    // Names match whole, never by prefix: a post of Refresh_Task does not reach the listeners of
    // Refresh_TaskTip.
    static constexpr const char* Refresh_Task = "Refresh_Task";
    static constexpr const char* Refresh_TaskTip = "Refresh_TaskTip";
    static constexpr const char* OnStartGame = "OnStartGame";
    static constexpr const char* OnGameMap = "OnGameMap";
    static constexpr const char* OnGameHome = "OnGameHome";
    static constexpr const char* OnGameWin = "OnGameWin";
    static constexpr const char* OnRefreshLanguage = "OnRefreshLanguage";
    static constexpr const char* OnSceneTransition = "OnSceneTransition";
    static constexpr const char* OnGetDailyRewards = "OnGetDailyRewards";
    static constexpr const char* Refresh_Quest = "Refresh_Quest";
    static constexpr const char* Refresh_QuestTip = "Refresh_QuestTip";
    static constexpr const char* Refresh_LivenessChange = "Refresh_LivenessChange";
    static constexpr const char* OnSelectStyleId = "OnSelectStyleId";
    static constexpr const char* OnEquipStyleId = "OnEquipStyleId";
};

// The struct's name is no part of the event's: OSEvents::FRB_Refresh is just "FRB_Refresh" on the
// bus. A value used in both structs would join two events into one chain, so values must differ
// across them.
struct OSEvents {
    static constexpr const char* OnFreshRealMoneyNum = "OnFreshRealMoneyNum";
    static constexpr const char* RequestWithDrawState = "RequestWithDrawState";
    static constexpr const char* LoadLoadCountryIcon = "LoadLoadCountryIcon";
    static constexpr const char* ChangeCountryRefresh = "ChangeCountryRefresh";
    static constexpr const char* FRB_Refresh = "FRB_Refresh";
    static constexpr const char* OnFreshIsShowRp = "OnFreshIsShowRp";
    static constexpr const char* OnFreshWithdrawTips = "OnFreshWithdrawTips";
    static constexpr const char* OnRefreshProductIcon = "OnRefreshProductIcon";
    static constexpr const char* OnRefreshProp_Box = "OnRefreshProp_Box";
};

}  // namespace KluvEvents
