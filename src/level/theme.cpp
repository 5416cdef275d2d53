/*
 * Connects a loaded layout to the level. `Wake` publishes its containers in the shared node
 * record, makes it the current layout and has its obstacles gathered. `Init` needs the order count
 * to be known, since that picks the cup points; for a layout with its own level data,
 * `PreInitTaskData` produces those orders and so belongs before it.
 */
#include "level/theme.h"

#include "app/node_record_ctrl.h"
#include "engine/platform/log.h"
#include "level/fruit_item_ctrl.h"
#include "level/level_links.h"

engine::Ref<Theme> Theme::current;

void Theme::Describe(engine::TypeInfo<Theme>& type) {
    type.Field("fruitContainer", &Theme::fruitContainer)
        .Field("fruitMask", &Theme::fruitMask)
        .Field("curPointRoot", &Theme::curPointRoot)
        .Field("barrierContainer", &Theme::barrierContainer)
        .Field("posMin", &Theme::posMin)
        .Field("cupPointList", &Theme::cupPointList)
        .Field("maxItemNum", &Theme::maxItemNum)
        .Field("initFruitNum", &Theme::initFruitNum)
        .Field("juiceInfo", &Theme::juiceInfo)
        .Field("fruits", &Theme::fruits)
        .Field("magicBottle", &Theme::magicBottle)
        .Field("juicer", &Theme::juicer)
        .Field("newFruit", &Theme::newFruit)
        .Method("PreInitTaskData", &Theme::PreInitTaskData);
}

void Theme::Wake() {
    NodeRecordCtrl& record = NodeRecordCtrl::I();
    record.fruitContainer = fruitContainer;
    record.curPointRoot = curPointRoot;
    record.barrierContainer = barrierContainer;
    current = this;
    for (engine::Node* child : GetNode()->Children())
        if (child->Name().find(kEditorAidTag) != std::string::npos) engine::Destroy(child);
    if (auto& gather = LevelLinks::I().gatherObstacleGroups) gather(barrierContainer.Get());
}

void Theme::OnDestroy() {
    // Another layout may already have woken and taken over `current`; the old one must not clear
    // it then.
    if (current.Get() == this) current.Reset();
}

bool Theme::Init() {
    engine::Node* root = curPointRoot.Get();
    // Cup points left from an earlier call go first, so calling again does not stack two sets.
    if (root)
        for (engine::Node* child : root->Children()) engine::DestroyImmediate(child);
    const int count = LevelLinks::I().TaskCount();
    // For 3 orders this is entry 2. With no orders the cast wraps to a huge number, which is why
    // `count >= 1` is tested before the index is used.
    const size_t index = static_cast<size_t>(count - 1);
    engine::Node* layout = count >= 1 && index < cupPointList.size() ? cupPointList[index].Get() : nullptr;
    bool placed = false;
    if (root && layout) {
        engine::Node* cups = engine::Clone(layout, root);
        cups->SetLocalPosition({0, 0, 0});
        cups->SetActive(true);
        // Only the height follows the table: a table at y = -2 puts the cups at -1.06. Without a
        // table they stay at the root's origin.
        if (engine::Node* table = NodeRecordCtrl::I().trsTable.Get()) {
            glm::vec3 at = cups->Position();
            at.y = table->Position().y + kCupAboveTable;
            cups->SetPosition(at);
        }
        placed = true;
    } else {
        engine::Problems::Report("layout \"" + GetNode()->Name() + "\" has no cup points for " +
                                 std::to_string(count) + " orders");
    }
    // The limits are handed on even when no cup points were placed.
    if (auto& setMax = LevelLinks::I().setMaxItemNum) setMax(maxItemNum);
    FruitItemCtrl::I().fruitNumMax = initFruitNum;
    return placed;
}

void Theme::PreInitTaskData() {
    LevelLinks& links = LevelLinks::I();
    engine::Log::Info("PreInitTaskData --- 1");
    if (links.generateTaskInfo) links.generateTaskInfo(juiceInfo);
    engine::Log::Info("PreInitTaskData --- 2");
    std::string why;
    // A bad spawn table is reported, and the drop tables are still generated.
    if (!FruitItemCtrl::I().GenerateFruitData(fruits, &why))
        engine::Problems::Report("layout \"" + GetNode()->Name() + "\", field fruits: " + why);
    engine::Log::Info("PreInitTaskData --- 3");
    if (links.generateMagicDrops) links.generateMagicDrops(magicBottle);
    if (links.generateJuicerDrops) links.generateJuicerDrops(juicer);
    engine::Log::Info("PreInitTaskData --- 4");
}
