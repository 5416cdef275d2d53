#pragma once
// The weekly quest window: the week's quests with their progress, and the gift panel. Every
// complete quest is received on opening, one after another, each with an effect whose star jumps
// into the liveness box; while that runs the window's buttons do nothing.
#include <deque>
#include <string_view>
#include <utility>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "home/panel_quest_gift_box.h"
#include "utils/pool_easy.h"

class CellWeekQuestLine;

class UIWeeklyQuest : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWeeklyQuest";
    static constexpr float kFlashSeconds = 0.5f;

    engine::Ref<PanelQuestGiftBox> panelQuestGiftBox;
    engine::Ref<engine::Node> TaskList;
    engine::Ref<KluvBehaviour::BhvEasyPool> taskPool;
    engine::Ref<engine::Node> effectTemplate;
    engine::Ref<engine::Node> effectRoot;
    engine::Ref<engine::ScrollRect> taskView;
    bool refreshFlag = false;
    std::deque<std::pair<int, glm::vec3>> questFlyingQueue;
    bool isQueueCompleteEffectShowing = false;
    int completeIndexOrder = 0;

    static void Describe(engine::TypeInfo<UIWeeklyQuest>& type);

    void Init();
    void RefreshQuestList(bool flash);
    void ResetPool();
    void RunQuestCompleteQueue();
    /// Receives the quest: marked received, and a liveness award adds to the liveness. A quest
    /// already received adds nothing again.
    void CompleteTask(int questId);
    void OnBtnClick(engine::Button* button);
    void Close();

    /// The row that shows the quest, or null.
    CellWeekQuestLine* RowOf(int questId) const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnRefreshQuest() { refreshFlag = true; }
    engine::Routine CheckAllQuestComplete();
    engine::Routine RunQuestCompleteQueueEnd();
};
