#pragma once
// The board root of the game scene: hands its nodes to the node registry and passes taps on
// fruit on to the level controller, whose collections then run here.
//
//   {"name": "board", "Game": {"cupRoot": "cups", "themeRoot": "theme", "bgRoot": "bg",
//    "fruitMask": "spawn", "trsTable": "table", "customerRoot": "customers"}}
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui_kit/switch/atlas_frame.h"

class Game : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game";

    engine::Ref<engine::Node> cupRoot;
    engine::Ref<engine::Node> themeRoot;
    engine::Ref<engine::Node> bgRoot;
    /// The spawn point of the fruit.
    engine::Ref<engine::Node> fruitMask;
    /// The table line the cups stand on.
    engine::Ref<engine::Node> trsTable;
    engine::Ref<engine::Node> customerRoot;
    // Not read by code.
    engine::Ref<KluvBehaviour::BhvAtlasFrame> bhvAtlasFrameRole;
    int roleFrameIndex = 0;

    static void Describe(engine::TypeInfo<Game>& type);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Update() override;

    void OnFruitClick(engine::Node* fruit);
    void OnPropClick(engine::Node* prop);
};
