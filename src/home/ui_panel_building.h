#pragma once
// The style chooser of one house slot: a sheet of style cells that slides up, previews the tapped
// style on the house, and saves it on confirm once it is bought.
#include <string>
#include <string_view>
#include <vector>

#include "app/config_records.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class UIPanelBuilding : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPanelBuilding";
    /// How far above its resting place the sheet goes as it fades out.
    static constexpr float kHiddenOffset = 400;

    /// The part that slides and fades; it carries a canvas group.
    engine::Ref<engine::Node> root;
    /// Parent of the fixed set of style cells.
    engine::Ref<engine::Node> cellLayout;
    std::vector<CSVHouseInfo> houseInfos;
    /// Greyed through its UI effect while the selected style is not bought.
    engine::Ref<engine::Node> confirmButton;
    int lastSelectStyleId = 0;
    int curSelectStyleId = 0;
    std::string slotKey;
    bool isConfirmable = false;
    bool isShowing = false;

    static void Describe(engine::TypeInfo<UIPanelBuilding>& type);

    void Show(const std::string& key);
    void Hide();
    void Refresh();
    /// Hears "OnSelectStyleId" while enabled.
    void OnSelectStyleId(int styleId);
    /// "confirm" and "cancel".
    void OnButtonDown(std::string type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
