#pragma once
// One style of the chooser: its icon, its price with the buy button while not bought, and a
// selection frame.
#include <string>
#include <string_view>

#include "app/config_records.h"
#include "app/item_slot.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/atlas_frame.h"

class CellBuildingItemBox : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellBuildingItemBox";

    engine::Ref<engine::TextLabel> costText;
    engine::Ref<engine::Node> moneyRoot;
    engine::Ref<engine::Node> buttonBuy;
    engine::Ref<engine::Node> selectRoot;
    engine::Ref<KluvUI::UIAtlasFrame> iconSprite;
    engine::Ref<engine::ParticleSystem> unlockEffect;
    ItemSlot costItem;
    int index = 0;
    int styleId = 0;
    /// The slot key followed by the style id: the style's entry among the bought ones.
    std::string slotSaveKey;
    bool unlock = false;
    bool isSelect = false;
    bool dirtyFlag = false;

    static void Describe(engine::TypeInfo<CellBuildingItemBox>& type);

    void Init(int cellIndex, const CSVHouseInfo& row);
    void Init(int cellIndex, const std::string& slotKey, int style, const std::string& icon,
              const ItemSlot& price);
    void OnSelection(int selectedStyleId);
    void RefreshState();
    void OnTouchCell();
    /// "buy" pays the price and selects the style; other words do nothing more.
    void OnButtonDown(std::string type);

private:
    void Update() override;
};
