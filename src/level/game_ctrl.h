#pragma once
// The level controller: sets a level up from its table row and layout, turns a tap on a fruit into
// a collected group whose juice flies to the matching order, counts the score, refills the pile,
// and keeps the orders and cups of the level. One instance outlives the game scene and is reset
// at each level start.
//
// Work a level starts (collections, refills, juice flights, delayed spawns) belongs to that level:
// it stops when the next level is set up, and never acts on a pooled node taken again since.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "level/fruit_item_ctrl.h"
#include "level/s_fruit_info.h"
#include "level/s_task_info.h"
#include "utils/pool_support.h"

class ObstacleGroup;

class GameCtrl {
public:
    static GameCtrl& I();

    static constexpr int MAX_CUP_NUM = 3;
    /// The praise and a line bomb come with groups of this many.
    static constexpr int kBigGroup = 4;
    static constexpr int kFirstSpawns = 40;
    static constexpr float kLineBombDelay = 0.24f;
    /// A tall layout's refill falls in from this far above the spawn point.
    static constexpr float kTallRefillLift = 10.f;
    static constexpr const char* kCollectEffect = "Drops_Fruit_Collect";

    int maxItemNum = 55;
    int themeIndex = 1;
    bool IsBlockClickProp = false;
    bool IsBlockClickFruit = false;
    /// Set while a big prop runs: prop taps refused, the obstacle-group check paused.
    bool IsBlockClickUIItem = false;
    /// Fruit and prop taps refused; nothing in the game sets it.
    bool IsBlockUseHandle = false;
    float mBombInterval = 0;
    std::vector<S_TaskInfo> taskInfo;
    /// Every order is full: taps and refill stop.
    bool isTaskComplete = false;
    bool isBombState = false;
    float foceRate = 1;
    /// The obstacle group the camera is on.
    engine::Ref<engine::Component> barrierGroupCur;
    int mComboIndex = -1;
    std::string taskCurrencyCodeStr;
    int taskMaxGoldGain = 0;

    /// The size of the last tapped group when it was big, else -1.
    int comboIndex() const { return mComboIndex; }
    /// Coin and cash amounts in the screens.
    static std::string Number_Format() { return "#,0.##"; }
    static int GetGameMaxCoins() { return 3000; }
    static glm::vec4 GetColorByType(int type);
    static glm::vec4 GetColorSurfaceByType(int type);

    void SetBlockClickProp(bool value) { IsBlockClickProp = value; }
    void SetBlockClickUIItem(bool value) { IsBlockClickUIItem = value; }
    void SetBlockFruitClick(bool value) { IsBlockClickFruit = value; }

    // ---- set-up
    /// Sets up the level at this place of the cycle: from its table row, or from an editor layout
    /// when the table has no row for it.
    void InitGame(int level);
    /// Clears the board and the running state of the last level.
    void Reset();
    void InitPropData();
    void InitBarrierData();
    /// The first spawns, one a physics step; the level overlay runs it right after InitGame.
    engine::Routine InitAllFruits();

    // ---- taps and collection
    /// A tap on a fruit; `monoCtrl` hosts the collection it starts.
    void HandleClick_fruitItem(engine::Component* monoCtrl, engine::Node* trsTarget);
    /// Collects a group, `rate` fruit a frame; fruit already dying are left to whoever marked them.
    engine::Routine PutGroupInOrderEnumerator(FruitList _group, int rate);
    /// Collects a group in one call.
    void PutGroupInOrder(const FruitList& _group, int rate);
    engine::Routine GeneratePropByTypeDelay(E_PropType propType, glm::vec3 pos, float delayTime);
    /// Fills the board up to its limits in batches by family; nothing once every order is full.
    void CheckGenerateFruitItem();
    /// How many fruit a refill would ask for now.
    int RefillCount() const;
    /// Draws `count` counted picks and groups them by family, in order of each family's first pick.
    std::vector<std::vector<S_FruitInfo>> DrawRefillBatches(int count);

    // ---- helpers for obstacles, props and screens
    void PlayParticleByBhv(std::string_view poolType, engine::Node* trsParent, glm::vec3 posInit,
                           float scaleCur);
    /// The summed distances between consecutive points.
    static float CalculateTotalLength(const std::vector<glm::vec3>& path);
    static void RedPointTween(engine::UiImage* Tipimg);

    // ---- rainbow flights (the rainbow beans)
    /// A rainbow flight from `posInit` to the fruit, which stays locked while it flies and is
    /// collected into the orders when it lands. A fruit taken meanwhile is left alone.
    void CreateRainbowKillFruit(engine::Node* fruit, glm::vec3 posInit, std::function<void()> callback);
    /// A rainbow flight from `posInit` to a board prop, which stays locked while it flies and goes
    /// off when it lands, unless it has gone off or left the board meanwhile.
    void CreateRainbowActiveItem(engine::Node* item, glm::vec3 posInit, std::function<void()> callback);

    // ---- obstacle groups and the camera
    /// A broken obstacle's group, when intact, comes under watch.
    void CheckBarrierGroupOver(engine::Node* trsCur);
    /// The per-frame check of the watched group.
    void CheckBarrierGroupBrokenInterval();
    /// Breaks the group once enough fruit have fallen past it, and moves the camera on.
    void CheckBarrierGroupOverOnce(ObstacleGroup* barrierGroup);
    /// Moves the camera, the cups and the background to world y `yAim` at ten units a second.
    void CameraToNextPoint(float yAim);
    /// Does nothing: the obstacles are set up by BarrierItemCtrl::Init as part of the level's
    /// set-up, and no step of it calls this.
    void InitAllBarrier() {}

    // ---- orders and cups
    /// Reads the level's orders; a malformed text leaves no orders and returns the reason.
    bool GenerateTaskInfo(std::string_view strTask, std::string* error = nullptr);
    int GetTaskCount() const { return static_cast<int>(taskInfo.size()); }
    /// A copy of the order; all zeros for an index out of range.
    S_TaskInfo GetTaskInfoByIndex(int index) const;
    /// A copy of the first order of the type; all zeros when none asks for it.
    S_TaskInfo GetTaskInfoByTypeId(int typeId) const;
    bool IsTaskFruit(int typeId) const;
    /// Places the cup slots on the layout's cup points and gives each order its customer.
    void InitAllCups();
    /// One juice flight from `posInit` to the cup slot of order `taskIndex`; the unit counts when
    /// it has arrived. `color` is not used.
    void FruitJuice(glm::vec4 color, glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex);
    /// The juice flight itself: `spread` bends the curve sideways by up to that much, and
    /// `arrivalSound` plays as it lands. The cook pot's portions bend further and sound higher.
    void SendJuice(glm::vec3 posInit, engine::Node* trsTargetCup, int taskIndex, float spread,
                   const char* arrivalSound);
    void CheckTaskComplete();
    /// The customers of a level: as many distinct figures 1 to 8 as it has orders, always the same
    /// for the same saved level.
    static std::vector<int> CustomerIdsFor(int savedLevel, int count);
    /// Where the customers of the level's orders stand (the end phase's bombs fly from there).
    std::vector<glm::vec3> CustomerPositions() const;

    /// Counts level set-ups; work started in one level stops when it changes.
    uint64_t LevelSerial() const { return levelSerial_; }
    /// Juice flights under way.
    size_t FlightCount() const;

private:
    engine::Routine GenerateFruitItemByInterval(std::vector<std::vector<S_FruitInfo>> batches);
    /// Marks the group's living fruit dying; the tickets of those marked, in group order.
    std::vector<KluvUtils::PoolTicket> MarkGroup(const FruitList& group);
    /// The order a group of this type fills, or -1.
    int TargetOrderFor(int typeId) const;
    /// Sends one marked fruit's juice (or its own effect) and gives the fruit back.
    void CollectOne(engine::Node* fruit, int target);
    void EndFlights();
    void PlugLinks();

    uint64_t levelSerial_ = 0;
    std::vector<KluvUtils::PoolTicket> flights_;
};
