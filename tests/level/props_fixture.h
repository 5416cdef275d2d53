#pragma once
// A level board with the instant props' pools, a camera at its usual place and a way to place
// the prop buttons.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data_manager.h"
#include "app/game_data.h"
#include "engine/assets/resources.h"
#include "engine/fx/animator_controller.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/ui_controls.h"
#include "level/level_play_fixture.h"
#include "level/prop_item.h"
#include "level/props/big_prop_registration.h"
#include "level/props/instant_prop_registration.h"
#include "level/props/pot_jar_registration.h"
#include "level/props/prop_btn.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/pool_support.h"

class PropsTest : public LevelPlayTest {
protected:
    PropsTest() {
        engine::RegisterUiControls();
        RegisterUiKitTweenComponents();
        RegisterLevelInstantPropComponents();
        RegisterLevelBigPropComponents();  // the HUD's position button
    }
    ~PropsTest() override {
        PropBtn::openBuyWindow = nullptr;
        PropCtrl::I().IsInfiniteProp = false;
    }

    /// A level with two orders of 101 and 203, the act pools (all but `without`) and the camera.
    void StartProps(const std::string& without = "") {
        StartLevel("101_20,203_20");
        std::string pools = R"({"name": "PropPools", "children": [)";
        const std::pair<const char*, const char*> all[] = {
            {"PropItemBombCircle", "level/props/PropItemBombCircle"},
            {"PropKnifeActItem", "level/props/PropKnifeActItem"},
            {"Particle_Trail", "sfx/Particle_Trail"},
            {"FruitItemBomb", "level/props/FruitItemBomb"},
            {"Particle_BombCircle", "sfx/Particle_BombCircle"}};
        bool first = true;
        for (const auto& [name, use] : all) {
            if (without == name) continue;
            pools += std::string(first ? "" : ",") + R"({"name": ")" + name +
                     R"(", "BhvEasyPool": {"initCacheSize": 2}, "children": [{"use": ")" + use + R"("}]})";
            first = false;
        }
        assets["templates/test/propPools"] = pools + "]}";
        engine::Node* extra = engine::Instantiate("test/propPools");
        ASSERT_NE(extra, nullptr);
        while (extra->ChildCount() > 0) extra->GetChild(0)->SetParent(EasyPoolMgr::I->GetNode());
        EasyPoolMgr::I->Wake();
        engine::Node* eye = engine::Node::Create("Main Camera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::SceneCamera>();
        NodeRecordCtrl::I().mainCam = camera;
    }

    /// One of the prop buttons, started.
    PropBtn* Button(const std::string& name) {
        engine::Node* node = engine::Instantiate("level/props/" + name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return nullptr;
        Frames(1);
        return node->GetComponent<PropBtn>();
    }

    static int Count(E_PropType type) { return DataManager::I().GetPropNumByType(type); }
    static void SetCount(E_PropType type, int count) {
        DataManager::I().PropDirty(type, count - Count(type), true);
    }
    /// Still the same take of a pooled node (not yet given back).
    static bool Alive(const KluvUtils::PoolTicket& ticket) { return ticket.Get() != nullptr; }

    engine::SceneCamera* camera = nullptr;
};

/// The instant props' board with the big props' act pools as well (all but `without`), the
/// effects they play and a shaker on the camera.
class BigPropsTest : public PropsTest {
protected:
    BigPropsTest() {
        RegisterLevelPotJarComponents();
        // The acts' animator controllers, read from the game's own folder.
        resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{AssetRoot()});
        engine::RegisterFxResources(*resources);
    }
    ~BigPropsTest() override {
        engine->Shutdown();
        resources.reset();
    }

    void StartBigProps(const std::string& without = "") {
        StartProps();
        std::string pools = R"({"name": "BigPropPools", "children": [)";
        const std::pair<const char*, const char*> all[] = {
            {"PropGoldenShovelActItem", "level/props/PropGoldenShovelActItem"},
            {"PropHammerActItem", "level/props/PropHammerActItem"},
            {"PropBlenderActItem", "level/props/PropBlenderActItem"},
            {"PropCookPotActItem", "level/props/PropCookPotActItem"},
            {"PropCandyJarActItem", "level/props/PropCandyJarActItem"},
            {"Particle_GoldStarFlash", "sfx/Particle_GoldStarFlash"},
            {"Particle_Position", "sfx/Particle_Position"}};
        bool first = true;
        for (const auto& [name, use] : all) {
            if (without == name) continue;
            pools += std::string(first ? "" : ",") + R"({"name": ")" + name +
                     R"(", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"use": ")" + use + R"("}]})";
            first = false;
        }
        assets["templates/test/bigPropPools"] = pools + "]}";
        engine::Node* extra = engine::Instantiate("test/bigPropPools");
        ASSERT_NE(extra, nullptr);
        while (extra->ChildCount() > 0) extra->GetChild(0)->SetParent(EasyPoolMgr::I->GetNode());
        EasyPoolMgr::I->Wake();
        camera->GetNode()->AddComponent<KluvBehaviour::BhvShake>()->Wake();
    }

    /// The active node under the fruit container made from the act template `name`, or null.
    static engine::Node* ActOnBoard(const std::string& name) {
        engine::Node* container = NodeRecordCtrl::I().fruitContainer.Get();
        for (engine::Node* child : container->Children())
            if (child->Name().starts_with(name) && child->ActiveSelf()) return child;
        return nullptr;
    }
    static bool Frozen() { return engine::Physics2D().SimulationMode() == engine::SimulationMode::Manual; }
    static bool Blocked() { return GameCtrl::I().IsBlockClickUIItem; }

    std::unique_ptr<engine::Resources> resources;
};
