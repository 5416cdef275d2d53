#pragma once
// The home scene's manager: it dresses the house in the saved styles, turns the scene between the
// normal view and building mode, plays the celebration once every slot is styled, and leads the
// player from home into the level.
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "home/model_mesh_ctrl.h"

class HouseManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "HouseManager";

    /// The current home scene's manager; null once it has gone.
    static HouseManager* Instance() { return s_instance.Get(); }

    /// The house model; it carries the `ModelMeshGroupCtrl`.
    engine::Ref<engine::Node> modelRoot;
    /// A building-mode transition runs.
    bool isChangingUI = false;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::ParticleSystem> completeParticles;

    static void Describe(engine::TypeInfo<HouseManager>& type);

    bool IsBuildingMode() const { return isBuildingMode_; }
    void SetIsBuildingMode(bool on) { isBuildingMode_ = on; }

    /// Every slot in its saved style (style 0 where nothing is saved): previews are undone.
    void RefreshHouseSkin();
    /// Shows a style on one slot without saving it.
    void SetHouseSlotSkin(std::string_view slotKey, int styleId);
    ModelMeshGroupCtrl* GetMeshGroupCtrl() const;

    void PlayHouseSlotSfx(std::string slotKey);
    /// The slot's confirmation effect, then a second's wait.
    engine::Routine _PlayHouseSlotSfx(std::string slotKey);
    /// The house turns back to face the camera, fireworks sound and the celebration plays.
    void CompleteOneHouse();

    /// Both ignored while a transition runs.
    void EnterBuilding();
    void ExitBuilding();
    void StartGame();

    /// Into the level: music fades, the camera flies in, "OnSceneTransition" after a second, the
    /// level scene allowed to open half a second later. Only the first call of a scene leads
    /// anywhere: a second press would start a second load.
    engine::Routine _StartGame();
    engine::Routine _EnterBuilding();
    engine::Routine _ExitBuilding();

    /// The level scene being loaded, once play was pressed.
    const std::shared_ptr<engine::SceneLoad>& GameLoad() const { return gameLoad_; }

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    static inline engine::Ref<HouseManager> s_instance;
    bool isBuildingMode_ = false;
    bool startingGame_ = false;
    std::shared_ptr<engine::SceneLoad> gameLoad_;
};
