/*
 * Gives each test a fresh engine whose time moves only when Frames is called, and helpers that
 * build a board and put fruit on it. The constructor registers component types before any scene is
 * loaded, and MakeBoard has to run before Fruit because it supplies the pool, the container and
 * the spawn point. Load looks in the assets map before the disk, so a test adds or replaces an
 * asset by writing the map before instantiating it.
 */
#pragma once
// A level board on a simulated clock: the game's own asset folder (fruit template, layouts) with
// in-memory assets in front of it, a scene pool of fruit, a fruit container and a spawn point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/node_record_ctrl.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/render/render_registration.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "level/fruit_item.h"
#include "level/fruit_item_ctrl.h"
#include "level/level_registration.h"
#include "ui_kit/switch/switch_components.h"
#include "utils/pool_components.h"

class LevelTest : public ::testing::Test {
protected:
    static std::filesystem::path AssetRoot() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    }

    LevelTest() : clock(1'700'000'000'000) {
        // Drops problems recorded by an earlier test in the same process.
        engine::Problems::Clear();
        engine::EngineServices services;
        services.clock = &clock;
        // A fixed seed makes random picks and spawn offsets repeat from run to run.
        services.seed = 7;
        services.loadJson = [this](std::string_view path, std::string* error) { return Load(path, error); };
        engine = std::make_unique<engine::Engine>(services);
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        KluvBehaviour::RegisterPoolComponents();
        RegisterUiKitSwitchComponents();
        engine::TypeRegistry::Register<EasyPoolMgr>("EasyPoolMgr");
        RegisterLevelPileComponents();
    }
    // The engine goes first, while the clock it points to and the assets its loader reads still
    // exist.
    ~LevelTest() override { engine.reset(); }

    /// The scene pool of fruit and a container and spawn point, as the game scene has them.
    void MakeBoard(glm::vec3 spawnAt = {0, 0, 0}) {
        assets["templates/test/pools"] = R"({"name": "Pools", "EasyPoolMgr": {}, "children": [
            {"name": "FruitItem", "BhvEasyPool": {"initCacheSize": 4}, "children": [{"use": "level/FruitItem"}]}]})";
        // A failed ASSERT returns from MakeBoard only, not from the constructor or test that
        // called it.
        ASSERT_NE(engine::Instantiate("test/pools"), nullptr);
        ASSERT_NE(EasyPoolMgr::I, nullptr);
        container = engine::Node::Create("fruitContainer");
        engine::Node* spawn = engine::Node::Create("spawnPoint");
        spawn->SetPosition(spawnAt);
        NodeRecordCtrl::I().fruitContainer = container;
        NodeRecordCtrl::I().fruitMask = spawn;
    }

    /// A fruit of the type id at a place, registered on the board.
    engine::Node* Fruit(int typeId, glm::vec3 at) {
        engine::Node* node =
            FruitItemCtrl::I().GenerateFruitItemByInfo(S_FruitInfo::FromTypeId(typeId, 10), at);
        // EXPECT is used because ASSERT needs a function returning void; after a failure the
        // caller receives null.
        EXPECT_NE(node, nullptr);
        return node;
    }
    static FruitItem* Item(engine::Node* node) { return node->GetComponent<FruitItem>(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves by the same step the frame is given, so code reading either sees the
            // same time pass. Sixty frames make one second.
            clock.Advance(1.0 / 60);
            engine->Frame(1.0 / 60, false);
        }
    }

    std::shared_ptr<const nlohmann::ordered_json> Load(std::string_view path, std::string* error) {
        std::string text;
        // Keys are written without the .json ending, which is added only for files on disk.
        if (auto it = assets.find(std::string(path)); it != assets.end()) {
            text = it->second;
        } else {
            std::ifstream file(AssetRoot() / (std::string(path) + ".json"));
            if (!file) {
                if (error) *error = "no such asset";
                return nullptr;
            }
            std::stringstream all;
            all << file.rdbuf();
            text = all.str();
        }
        try {
            return std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
        } catch (const std::exception& e) {
            // Malformed JSON is reported like a missing asset, with an error text and null, so the
            // exception does not reach the engine.
            if (error) *error = e.what();
            return nullptr;
        }
    }

    engine::SimulatedClock clock;
    std::map<std::string, std::string> assets;
    std::unique_ptr<engine::Engine> engine;
    engine::Node* container = nullptr;
};
