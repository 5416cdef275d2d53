#pragma once
// The level layout on the root of every layout template: the pile's walls, the fruit and obstacle
// containers, the cup-point layouts by order count, the lowest point of the pile and the item
// limits; editor layouts also carry their own level data.
//
//   {"name": "theme_1", "Theme": {"fruitContainer": "fruits", "posMin": "posMin", "maxItemNum": 55,
//    "initFruitNum": 55, "cupPointList": ["cupPoints/cups1", "cupPoints/cups2", "cupPoints/cups3"]}}
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Theme : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Theme";
    /// Direct children of the layout root whose name holds this are editing aids.
    static constexpr std::string_view kEditorAidTag = "Mask";
    /// The cups stand this far above the scene's table line.
    static constexpr float kCupAboveTable = 0.94f;

    /// The layout that woke last; level routines run on it, so loading another stops them.
    static engine::Ref<Theme> current;

    engine::Ref<engine::Node> fruitContainer;
    /// Not read by level play: fruit spawn at the game scene's spawn point.
    engine::Ref<engine::Node> fruitMask;
    engine::Ref<engine::Node> curPointRoot;
    engine::Ref<engine::Node> barrierContainer;
    engine::Ref<engine::Node> posMin;
    /// Entry k - 1 is cloned for a level of k orders; the entries are inactive nodes of the layout.
    std::vector<engine::Ref<engine::Node>> cupPointList;
    int maxItemNum = 0;
    int initFruitNum = 0;
    std::string juiceInfo;
    std::string fruits;
    std::string magicBottle;
    std::string juicer;
    std::string newFruit;

    static void Describe(engine::TypeInfo<Theme>& type);

    void Wake() override;
    void OnDestroy() override;
    /// Places the cup points for the level's order count and hands the item limits on. False (and
    /// a reported problem) when the layout has no cup points for that count.
    bool Init();
    /// The editor path: the layout's own orders, spawn table and drop tables.
    void PreInitTaskData();
};
