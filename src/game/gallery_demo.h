#pragma once
// The developers' widget gallery: counts taps on its button, fills its list, shows the slider's
// value and keeps a few coins bouncing in their tray. "Info" opens a pop-up window whose tabs show
// the kit's widgets at work: coins that fly into a rolling total, a countdown with its bar, a news
// ticker and a row of stars; "Offer" shows a toast. "Windows" lists windows that nothing else in
// the game opens - the coin-ball offer, two older cash-out bodies and the older country row - and
// opens each with sample data. "Tools" lists the developer pages, each a template of its own
// shown full screen over the gallery until its close button is pressed.
#include <array>
#include <string>
#include <string_view>

#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "ui_kit/bars/progress_bars.h"
#include "ui_kit/fly/fly_item.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/numbers/text_timer.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/switch/ui_switch_child.h"
#include "ui_kit/tabs/ui_base_tab.h"

namespace game {

class GalleryDemo : public engine::Component {
public:
    engine::Ref<engine::Button> counter;
    engine::Ref<engine::TextLabel> counterLabel;
    engine::Ref<engine::RecyclingList> list;
    engine::Ref<engine::Slider> volume;
    engine::Ref<engine::TextLabel> volumeLabel;
    engine::Ref<engine::Node> coins;
    engine::Ref<engine::ParticleSystem> sparkles;

    // The pop-up window and what it shows.
    engine::Ref<engine::Button> offer;
    engine::Ref<engine::Button> info;
    engine::Ref<KluvUI::UIPopAnimate> popup;
    engine::Ref<engine::Button> popupClose;
    engine::Ref<KluvUI::UIGroupTab> tabs;
    engine::Ref<KluvUI::UISwitchChild> pages;
    engine::Ref<KluvUI::UIRollNumber> coinText;
    engine::Ref<KluvBehaviour::BhvShake> coinIcon;
    engine::Ref<KluvUI::UISlicedProgressBar> goalBar;
    engine::Ref<engine::Button> collect;
    engine::Ref<engine::Button> popupOffer;
    engine::Ref<KluvUI::UIFlyItem> flyCoins;
    engine::Ref<KluvUI::UITextTimer> countdown;
    engine::Ref<KluvUI::UISlicedProgressBar> lifeBar;
    engine::Ref<engine::Button> restart;
    engine::Ref<KluvUI::UISwitchChild> stars;
    engine::Ref<engine::TextLabel> starCount;
    engine::Ref<engine::Button> starsLess;
    engine::Ref<engine::Button> starsMore;
    /// Where toasts are shown, above the pop-up.
    engine::Ref<engine::Node> tipRoot;

    // The windows menu and the gallery's own windows (each a pop-up root with a "window/close").
    engine::Ref<engine::Button> windows;
    engine::Ref<KluvUI::UIPopAnimate> windowsMenu;
    engine::Ref<engine::Node> cashRoot;
    engine::Ref<engine::Node> cashRootOld;
    engine::Ref<engine::Node> countryRow;

    // The tools menu and where its pages go.
    engine::Ref<engine::Button> tools;
    engine::Ref<KluvUI::UIPopAnimate> toolsMenu;
    engine::Ref<engine::Node> pageRoot;

    /// The pages of the tools menu in menu order; each is the template "gallery/pages/<id>" and
    /// the menu button of that name.
    static constexpr std::array<std::string_view, 15> kToolPages = {
        "level_map", "level_jump",  "ad_test",    "debug_panel", "photo_shot",
        "web_page",  "frb_balance", "typewriter", "layouts",     "grey_out",
        "waves",     "timers",      "tweens",     "debug_log",   "pop_up_queue"};

    static void Describe(engine::TypeInfo<GalleryDemo>& type);

    int Taps() const { return taps_; }

    // What the entries of the windows menu open, each filled with sample data.
    void OpenBoxAd();
    void OpenCashRoot();
    void OpenCashRootOld();
    void OpenCountryRow();
    /// Closes the tools menu and shows the page; null (reported) when its template cannot be
    /// built or has no close button.
    engine::Node* OpenToolPage(std::string_view id);

    /// Heard from the country row when it is picked, and from one of its provider tabs.
    void ReceiveMessage(std::string countryCode);
    void ReceiveMessageRefreshList(int index);

private:
    void Start() override;
    void Update() override;
    void OnCounted();
    engine::Routine KeepBouncing();

    void BindPopup();
    void OpenPopup();
    void CollectCoins();
    void SetStars(int count);
    void RestartCountdown();
    void Toast(const std::string& text);
    void BindWindows();
    /// Closes the menu and pops a gallery window in; the window's close button pops it out.
    void PopIn(engine::Node* window);
    void BindTools();

    int taps_ = 0;
    // The total the coins in flight will bring; the roll and the goal bar head for it.
    float coinTotal_ = 1250;
    bool collecting_ = false;
};

}  // namespace game
