#pragma once
// The rate-us window: five stars; four or five open the game's store page, fewer thank the player
// with a toast. Either way the player counts as having rated and the window closes.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UIPopScore : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopScore";
    /// The text key of the thank-you toast for fewer than four stars.
    static constexpr const char* kThanksKey = "thank_rate";
    /// The store's page of an app, until the settings name another; "?id=" and the package follow.
    static constexpr const char* kDefaultStoreAddress = "https://play.google.com/store/apps/details";

    /// Its children are the stars in order; each star's first child is its lit picture, and the
    /// fifth one's is a filled image.
    engine::Ref<engine::Node> starGroup;
    /// The window's enter and exit; found on the root when left empty.
    engine::Ref<KluvUI::UIPopAnimate> pop;

    /// Brings the window to the front and plays its entrance.
    void Init();
    void Close();
    /// The message of a star button: `index` stars given.
    void RateUs(int index);

    /// The store page address the stars open (a setting).
    static const std::string& StoreAddress();
    static void SetStoreAddress(std::string address);
    /// The page of this game: the store address with the package name as its `id`.
    static std::string StorePage();

    static void Describe(engine::TypeInfo<UIPopScore>& type);

private:
    void Wake() override;
    void LightStars(int count);
};
