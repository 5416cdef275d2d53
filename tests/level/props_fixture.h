#pragma once
// A level board with the instant props' pools, a camera at its usual place and a way to place
// the prop buttons.
#include <string>

#include "app/data_manager.h"
#include "app/game_data.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/ui_controls.h"
#include "level/level_play_fixture.h"
#include "level/prop_item.h"
#include "level/props/instant_prop_registration.h"
#include "level/props/prop_btn.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/pool_support.h"

class PropsTest : public LevelPlayTest {
protected:
    PropsTest() {
        engine::RegisterUiControls();
        RegisterUiKitTweenComponents();
        RegisterLevelInstantPropComponents();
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
