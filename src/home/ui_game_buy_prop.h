#pragma once
// The pop-up for a prop that has run out: the prop, its price and what it does, with an offer to
// buy one for coins and one for a video. A basic prop is offered for the video only; a tool prop
// still locked shows the level that unlocks it. The prop bought flies to its own button.
#include <string>
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UIGameBuyProp : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameBuyProp";
    static constexpr float kCloseAfter = 0.5f;
    static constexpr float kFlightTime = 0.7f;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    engine::Ref<engine::TextLabel> propPrice;
    engine::Ref<engine::TextLabel> txtItemNum;
    engine::Ref<engine::TextLabel> propTip;
    engine::Ref<engine::TextLabel> lockTips;
    engine::Ref<engine::UiImage> imgItem;
    /// The atlas of the prop pictures, for a prop whose button cannot lend its own.
    std::string spriteAtlasProp = "props";
    engine::Ref<KluvUI::UIDisplayList> displayList;
    E_PropType e_PropType = E_PropType::Other;
    int propPriceNum = 0;
    /// Set once the prop has been granted in this showing.
    bool hasBuy = false;

    static void Describe(engine::TypeInfo<UIGameBuyProp>& type);
    /// Makes the window known to scene data and lets the prop buttons open it.
    static void Register();

    void Open(E_PropType propType);
    void OnBtnClick(engine::Button* button);
    void RefreshLanguage();
    void Close();

    void BuyProp();
    engine::Task<> WatchAd();
    /// Grants one prop: it is kept at once, and its icon flies to the prop's button.
    void OnAdSucc();

    /// The four basic props come for a video only: they have no price.
    static bool IsVideoOnly(E_PropType type);
    /// The button a prop of this kind flies to, or null.
    static engine::Node* TargetOf(E_PropType type);
    /// The description's text key; empty for a kind without one.
    static std::string_view TipKeyOf(E_PropType type);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine CloseLater();
    std::string SpriteOf(E_PropType type) const;

    bool watching_ = false;
    bool closing_ = false;
};
