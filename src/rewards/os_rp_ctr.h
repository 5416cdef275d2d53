#pragma once
// Reward flights from a button to the balance it pays into, and the last tap's position that ad
// requests carry.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "rewards/ui_rb_fly_item.h"

class PoolFactory;

class OSRpCtr : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OSRpCtr";
    /// The pool of emitters, and the template it is made from under "templates/rewards/".
    static constexpr std::string_view kFlyPool = "uiRBFlyItem";
    static constexpr const char* kTemplateFolder = "rewards";
    /// At most this many emitters are made; a flight beyond them while all fly is skipped.
    static constexpr int kFlyPoolCap = 5;

    /// What a flight pays into. Only the two balances have a sound and a refresh on landing.
    enum class E_FlyItemTag { Coins = 0, RB = 1, FRB = 2, SavingPot = 3, TaskSavingPot = 4, Other = 5 };

    /// The controller that woke last; null once it is destroyed.
    static OSRpCtr* I();

    /// The cash balance widget: where red bags land.
    engine::Ref<engine::Node> trsRedBagRoot;
    /// The simulated balance widget.
    engine::Ref<engine::Node> trsFRedBagRoot;
    engine::Ref<engine::Node> trsOpenRBBtn;
    /// Emitters fly under this node.
    engine::Ref<engine::Node> trsEffectRoot;
    /// Scales every fly icon, and gives the screen height for tap positions.
    engine::Ref<engine::Canvas> canvasGame;
    std::unique_ptr<PoolFactory> poolFactory;
    engine::Ref<engine::Node> uiTop;
    // Set by reward windows before they fly; kept for them, nothing here reads them.
    bool isBuyPop = false;
    bool isSceneTransition = false;
    std::string lastC;
    bool isShowRp = false;
    engine::Ref<engine::Node> rpdoll;
    engine::Ref<engine::Node> frpdoll;
    std::string spRB;

    OSRpCtr();
    ~OSRpCtr() override;

    static void Describe(engine::TypeInfo<OSRpCtr>& type);

    /// Flies 5 to 7 icons from `posBegin` to `posEnd` (world positions) under `parent`, with the
    /// tag's sound and a refresh of its balance per landing icon. Nothing happens when no emitter
    /// can be had.
    void FlyItem(glm::vec3 posBegin, glm::vec3 posEnd, engine::Node* parent, std::string_view sprite,
                 UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag);
    /// The last tap's position as "x,y", y counted down from the top; also kept in `lastC`. The
    /// argument is not read.
    std::string GetPosition(engine::Ref<engine::Node> button = {});
    void SetActive(bool active);
    /// Shows each doll that is hidden when asked to; a doll that is shown stays shown.
    void IsShowRp(bool show);

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    PoolFactory& Pools();
    engine::Routine ReturnEmitter(engine::Ref<engine::Node> emitter, uint64_t take,
                                  std::shared_ptr<bool> landed, float longest);

    static inline engine::Ref<OSRpCtr> instance_;
};
