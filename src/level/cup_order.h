#pragma once
// A cup slot under the scene's cup root: the customer who placed order `index` and the cup UI
// that shows its progress. Slots are reused from level to level.
//
//   {"name": "cup0", "CupOrder": {"customer": "customer", "cupItem": "cupUI"}, "children": [...]}
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "level/s_task_info.h"

class Customer;
class UICupItem;

class CupOrder : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CupOrder";

    engine::Ref<Customer> customer;
    engine::Ref<UICupItem> cupItem;
    /// Not read.
    engine::Ref<engine::Node> foodFlyPoint;
    /// Orders completed in the running level.
    static inline int OrderCompleteIndex = 0;
    int index = 0;

    static void Describe(engine::TypeInfo<CupOrder>& type);

    /// Shows the order and brings the customer and the cup in, later slots first.
    void Init(const S_TaskInfo& taskInfo, int index_, int customId);
    void OnGameWin();
    void OnTaskCollect() {}
    /// Plays the next of the three completion sounds and cheers the customer.
    void OnTaskComplete();
    void UpdateProgress(float progress);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool handlersAttached_ = false;
};
