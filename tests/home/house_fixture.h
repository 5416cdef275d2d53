/*
 * Sets up a small home scene with a house of two slots, so that tests can enter building mode,
 * change styles and leave for the level without the shipped house table. Start writes the scenes,
 * starts the engine, registers the components, fills the static house list, lets the test edit the
 * player record and only then loads the scene. The order matters because the house takes its saved
 * styles from the record as it wakes. The helpers then look up windows and meshes in the live
 * scene, and the destructor clears the listeners and the static list.
 */
#pragma once
// A home scene in miniature: a camera on a rig, a house of two slots ("A" in front of the camera's
// left, "B" to its right behind a wall collider), the home screen and the building window from
// the shipped templates, and a house table of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_registration.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/ui_manager.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/mesh/mesh_registration.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics3d/physics3d_registration.h"
#include "engine/render/render_registration.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "home/home_menu_registration.h"
#include "home/house_manager.h"
#include "home/house_registration.h"
#include "home/screen_registration.h"
#include "home/ui_building_house.h"
#include "home/ui_home.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"

// The house list and the event listeners are static state that outlives a test, so this class has
// to undo its changes to both.
class HouseTest : public KluvUtils::KitEngineTest {
protected:
    // The directory two levels above the one holding this header, where assets lies.
    static inline const std::filesystem::path kSource =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

    /// Prices of styles 0, 1 and 2 of both slots.
    static constexpr int kPrices[] = {0, 300, 5000};

    /// Starts the engine; `before` runs on the fresh player record before the scene wakes.
    template <class Before>
    void Start(Before before) {
        extraRoots.push_back(kSource / "assets");
        Write("scenes/Home.json", kScene);
        // A single node is enough for Game: tests check that this scene becomes active, not what
        // it contains.
        Write("scenes/Game.json", R"({"nodes": [{"name": "level"}]})");
        StartEngine();
        // Comes before LoadScene, which needs the component types and the Wall layer that the
        // scene text names.
        RegisterAll();
        // The app's own start-up would read the shipped tables; this house has its own.
        App::isInit = true;
        // A test may call Start more than once, and without this the second call would add the
        // same rows again.
        ConfigManager::houseInfoList.clear();
        // Ids run on across the slots: A gets 1 to 3 and B gets 4 to 6, so style 2 of B has id 6
        // and costs 5000.
        int id = 1;
        for (const char* slot : {"A", "B"})
            for (int style = 0; style < 3; ++style) {
                CSVHouseInfo row;
                row.id = id++;
                row.slotKey = slot;
                row.styleId = style;
                row.costType = "coin";
                row.icon = std::string(slot) + "_" + std::to_string(style);
                row.costValue = kPrices[style];
                ConfigManager::houseInfoList.push_back(row);
            }
        // The record is edited after the engine is up and before the scene exists, so the house
        // wakes with these values already in place.
        before(DataManager::I().Data());
        ASSERT_TRUE(engine->Scenes().LoadScene("Home"));
        Seconds(2.0 / 60);
        house = HouseManager::Instance();
        ASSERT_NE(house, nullptr);
    }
    // Leaves the record as it is, for tests that need no saved styles or coins.
    void Start() {
        Start([](DataSave&) {});
    }
    // The body of a destructor runs before the members are destroyed, so the counters are still
    // alive while their listeners are removed.
    ~HouseTest() override {
        for (auto& counter : counters) KluvEvents::GlobalEvent::RemoveTarget(counter.get());
        ConfigManager::houseInfoList.clear();
    }

    void RegisterAll() {
        engine::RegisterRenderComponents();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        engine::RegisterFxComponents();
        engine::RegisterFxResources(*resources);
        engine::RegisterMeshComponents();
        engine::RegisterPhysics3DComponents();
        // The wall in the scene gives its layer by name, so the name has to exist before the scene
        // is loaded.
        engine::Layers::Define(8, "Wall");
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        KluvUI::RegisterUiKitNumberComponents();
        KluvUI::RegisterUiKitListComponents();
        RegisterAppWindowComponents();
        RegisterHomeScreenComponents();
        RegisterHomeDailyWindowComponents();
        RegisterHomeMenuComponents();
        RegisterHomeHouseComponents();
    }

    /// The mesh path a slot's renderer shows now.
    std::string MeshOf(const char* slot) const {
        // The slot must be A or B: the result of the lookup is used unchecked, and the scene has a
        // mesh node only under those two.
        return engine->Scenes()
            .FindNode(std::string("House/model/") + slot + "/mesh")
            ->GetComponent<engine::MeshRenderer>()
            ->MeshPath();
    }

    UIBuildingHouse* Building() { return UIManager::Instance()->GetWindow<UIBuildingHouse>(true); }
    // Passing true includes inactive nodes, so the home screen is found in building mode too, when
    // it is hidden.
    UIHome* Home() const { return engine->Scenes().FindObjectOfType<UIHome>(true); }

    /// Counts the posts of an event from now on.
    int* Count(const char* name) {
        // Allocated singly, so the address given to the listener survives growth of the vector.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        KluvEvents::GlobalEvent::AddListener<>(
            name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    // Null until Start has loaded the scene. Each Start sets it anew, since the manager belongs to
    // the loaded scene.
    HouseManager* house = nullptr;
    std::vector<std::unique_ptr<int>> counters;

private:
    // The positions decide what is blocked. From the camera at z -10 to the point of B at x 2, z
    // 0, the line crosses z -3 after 7/10 of the way, at x 1.4, which is the centre of the wall.
    // The line to A crosses there at x -1.4, while the wall spans x 0.9 to 1.9. Moving the camera,
    // a point or the wall means working this out again. B has meshes but no textures, so the two
    // slots also differ in the arrays they carry.
    static constexpr const char* kScene = R"({"nodes": [
      {"name": "rig", "Animator": {"controller": "animators/home_enter"}, "children": [
        {"name": "MainCamera", "tag": "MainCamera", "pos": [0, 0, -10],
         "SceneCamera": {"perspective": true, "fieldOfView": 40}}]},
      {"name": "House", "HouseManager": {"modelRoot": "model", "mainCanvas": "Canvas", "completeParticles": "party"},
       "children": [
        {"name": "party", "ParticleSystem": {"playOnAwake": false, "looping": false}},
        {"name": "model", "ModelMeshGroupCtrl": {}, "children": [
          {"name": "A", "ModelMeshCtrl": {"modelMaterialData": {
              "textures": ["t/a0", "t/a1", "t/a2"], "meshes": ["m/a0", "m/a1", "m/a2"]}},
           "children": [{"name": "mesh", "MeshRenderer": {}}, {"name": "point", "pos": [-2, 0, 0]}]},
          {"name": "B", "ModelMeshCtrl": {"modelMaterialData": {"meshes": ["m/b0", "m/b1", "m/b2"]}},
           "children": [{"name": "mesh", "MeshRenderer": {}}, {"name": "point", "pos": [2, 0, 0]}]}]}]},
      {"name": "wall", "layer": "Wall", "BoxCollider3D": {"center": [1.4, 0, -3], "size": [1, 1, 0.2]}},
      {"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
        {"name": "home", "rect": {"anchor": "stretch", "size": [0, 0]},
         "UILayerCollect": {"mTemplateList": ["windows/ui_home", "windows/ui_building_house"]},
         "children": [{"name": "UIHome", "use": "windows/ui_home"}]},
        {"name": "ui", "UIManager": {"layerList": ["../home"]}}]}]})";
};
