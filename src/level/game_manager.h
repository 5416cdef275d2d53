#pragma once
// The game scene's manager: makes sure the app has started, registers the scene's UI nodes,
// starts the first level when the scene starts and each further one on "OnStartGame", turns a won
// level into saved progress and the level-complete window, leads home on "OnGameHome", runs the
// save tick, lets taps that miss the UI reach the board, and flies coins for the reward screens.
//
//   {"name": "GameManager", "GameManager": {"TipRoot": "Canvas/TipRoot", "UIFxRoot": "Canvas/UIFxRoot",
//    "uiCupRoot": "Canvas/UICupRoot", "effectTopRoot": "EffectRoot", "mainCanvasRect": "Canvas",
//    "mainCamera": "/Main Camera", "mainCanvas": "Canvas", "m_FitDropWater": "Canvas/SafeArea",
//    "spCoins": "ui/coin"}}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/render/scene_camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "ui_kit/fly/fly_motion.h"
#include "ui_kit/screen/screen_fit.h"

/// The reward layer's fly tags; only coins refresh anything here.
enum class E_FlyItemTag : int { Coins = 0, RB, FRB, SavingPot, TaskSavingPot, Other };

class GameManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    /// Coin flights start this far below their start point.
    static constexpr float kCoinDrop = 75;
    /// Seconds a coin flight takes; the emitter goes back to its pool this long after its last coin
    /// would have landed at the latest.
    static constexpr float kFlySeconds = 1;

    /// The scene's manager while one is awake.
    static GameManager* Instance() { return s_instance.Get(); }

    engine::Ref<engine::Node> TipRoot;
    engine::Ref<engine::Node> UIFxRoot;
    /// The UI layer over the level screen that flights drawn in the UI (the thrown circle bomb)
    /// cross.
    engine::Ref<engine::Node> uiCupRoot;
    /// The world layer over the board that the rainbow flights cross.
    engine::Ref<engine::Node> effectTopRoot;
    engine::Ref<engine::Node> mainCanvasRect;
    engine::Ref<engine::SceneCamera> mainCamera;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<FitDropWater> m_FitDropWater;
    /// The coin icon of coin flights ("atlas/frame").
    std::string spCoins;

    static void Describe(engine::TypeInfo<GameManager>& type);

    void StartGame();
    void GameWin();
    void BackHome();
    /// Whether the pointer is over a UI element now; false without an event system.
    bool IsClickUI() const;
    /// Coins from `startPos` (the tip root) to `endPos` (the coin counter) under `parent` (the UI
    /// effect root).
    void FlyCoins(std::optional<glm::vec3> startPos = std::nullopt,
                  std::optional<glm::vec3> endPos = std::nullopt, engine::Node* parent = nullptr);
    /// One pooled burst of 8 to 13 copies of `sprite` flying from `posBegin` to `posEnd`; each
    /// arriving coin posts "RefreshCoinsNum". The emitter goes back to its pool when the flights
    /// are over, and a flight left over from an ended level never touches a later take of it.
    void FlyItem(glm::vec3 posBegin, glm::vec3 posEnd, engine::Node* parent, std::string_view sprite,
                 KluvUI::FlySpawn spawnType, E_FlyItemTag flyTag);

    /// What the scene's waking tells the rest of the game: the daily tasks take their rows.
    void AwakeEvent();

    /// Counts level starts; flights of one level end with it.
    static uint64_t LevelSerial() { return s_levelSerial; }

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static inline engine::Ref<GameManager> s_instance;
    static inline uint64_t s_levelSerial = 0;
};
