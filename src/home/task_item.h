#pragma once
// One row of the daily task panel: the task's text, progress bar and count, its coin award and a
// claim, go or claimed button.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_label.h"
#include "home/task_info.h"
#include "ui_kit/switch/ui_switch_child.h"

/// The coin award label of a task row.
class TaskRewardItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TaskRewardItem";

    engine::Ref<engine::TextLabel> text_num;

    static void Describe(engine::TypeInfo<TaskRewardItem>& type) {
        type.Field("text_num", &TaskRewardItem::text_num);
    }
    void SetNum(int count) {
        if (text_num) text_num->SetText("x" + std::to_string(count));
    }
};

class TaskItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TaskItem";
    static constexpr int kClaimLook = 0;
    static constexpr int kGoLook = 1;
    static constexpr int kClaimedLook = 2;

    engine::Ref<engine::TextLabel> title;
    engine::Ref<KluvUI::UISwitchChild> btnTrans;
    bool isAccomplish = false;
    TaskInfo m_TaskInfo;
    int m_taskId = -1;
    engine::Ref<engine::UiImage> bar;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::TextLabel> barStr;
    engine::Ref<TaskRewardItem> taskRewardItem_coins;

    static void Describe(engine::TypeInfo<TaskItem>& type);

    /// Fills the row; an id the table no longer defines shows an empty row that can only go.
    void RefreshInfo(int taskId);
    void RefreshBarStr(int count);
    void RefreshBtn();
    void OnBtnClick(engine::Button* button);
    void OnClaimBtnClick();
    /// Marks the task claimed and pays its coins, once.
    void GetAward();
    void OnGoBtnClick();

    /// A task's text: the description with the need in place of "{0}", or followed by it.
    static std::string TitleOf(const TaskInfo& info);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLanguage();
};
