#pragma once
// The toasts of the level overlay that announce completed daily tasks, one at a time: each slides
// in, stays a second and slides out again.
#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "home/task_info.h"
#include "utils/pool_easy.h"

class UITaskTipItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskTipItem";

    engine::Ref<engine::TextLabel> title;
    TaskInfo m_TaskInfo;
    int m_taskId = -1;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::TypeInfo<UITaskTipItem>& type);

    void RefreshInfo(int taskId);
    void RefreshBarStr();

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLanguage();
};

class UITaskTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskTip";
    static constexpr float kShowSeconds = 1.f;

    engine::Ref<KluvBehaviour::BhvEasyPool> taskTipPool;
    engine::Ref<engine::Node> TaskList;
    /// [0] the hidden place, [1] the shown place.
    std::vector<engine::Ref<engine::Node>> BtnMovePos;
    float speed = 0.5f;
    std::deque<int> delayShowTaskTipIDList;
    bool isShowTipIng = false;

    static void Describe(engine::TypeInfo<UITaskTip>& type);

    /// Empties the queue; run at each level start.
    void Init();
    /// Queues every complete task not yet announced, marking it announced.
    void RefreshTaskTip();
    void CheckShowTaskTip();
    /// Stops the toast that moves and returns every toast to the pool.
    void ResetPool();

private:
    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 PlaceOf(size_t index) const;
};
