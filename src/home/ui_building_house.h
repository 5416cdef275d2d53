#pragma once
// The building window over the 3D house: a marker over each slot, the styled-slot progress, and
// the style chooser that a tapped marker opens.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"
#include "home/ui_panel_building.h"

class UIBuildingHouse : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIBuildingHouse";

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> progressText;
    /// Hidden whenever the window opens: the scene has one house.
    engine::Ref<engine::Node> preButton;
    engine::Ref<engine::Node> nextButton;
    engine::Ref<UIPanelBuilding> panel;
    /// Shown while no slot is chosen; it holds the window's own buttons.
    engine::Ref<engine::Node> viewState;
    engine::Ref<engine::Node> slotPointRoot;
    engine::Ref<engine::Node> pointTrackTemplate;
    bool isSelectSlot = false;
    std::string selectSlotKey;

    static void Describe(engine::TypeInfo<UIBuildingHouse>& type);

    /// Run by the house each time building mode is entered.
    void Init();
    /// The marker of one slot: the one made on an earlier entry, else a new copy of the template.
    void CreateTrackPoint(const std::string& slotKey, engine::Node* viewPoint);
    /// Marker highlights and progress; the celebration the first time every slot is styled.
    void Refresh();
    void OnChooseBuildingPoint(std::string slotKey);
    void OnExitBuildingPoint();
    /// "close", "confirm" and "cancel" leave building mode; other words do nothing.
    void OnButtonDown(std::string type);
    void Close() {}
};
