#pragma once
// The home screen's button panel: the level the player goes into next, the two side columns of
// optional buttons, and the one click handler from which the home windows open and a level starts.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/lists/display_list.h"

class UIHome : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIHome";

    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<KluvUI::UIDisplayList> leftButtons;
    engine::Ref<KluvUI::UIDisplayList> rightButtons;

    static void Describe(engine::TypeInfo<UIHome>& type);

    /// Every home button is bound here with its type: "play", "build", "weekly", "reward"...
    void OnButtonDown(std::string type);
    /// Into the level, through the home scene's manager.
    void StartGame();
    /// Into building mode, unless the house is in it already.
    void StartBuilding();
    void RefreshLevel();

private:
    void Start() override;
};
