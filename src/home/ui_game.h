#pragma once
// The level overlay: level label, score bar with its star marks, combo praise, the sign-in and
// task buttons, and three bars that slide in at each level start. InitGame starts every level and
// queues the level-start pop-ups (the orders, then at most one tool-prop tutorial).
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "home/ui_task_tip.h"

class UIGame : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGame";
    static constexpr const char* kTopTweenId = "UIMainTween";
    static constexpr const char* kBottomTweenId = "UIGameTween";

    engine::Ref<engine::Node> fruitFlyRoot;
    engine::Ref<engine::Node> goUIPropItemRoot;
    engine::Ref<engine::Node> trsScoreStarRoot;
    engine::Ref<engine::UiImage> imgScorePg;
    engine::Ref<engine::Node> comboTip;
    engine::Ref<UITaskTip> uITaskTip;
    engine::Ref<engine::UiImage> signinPoint;
    engine::Ref<engine::UiImage> taskPoint;
    engine::Ref<engine::Node> botNode;
    glm::vec3 posIn_botNode{0};
    glm::vec3 posOut_botNode{0};
    engine::Ref<engine::Node> topLeftNode;
    glm::vec3 pos_in_TopLeft{0};
    glm::vec3 pos_out_TopLeft{0};
    engine::Ref<engine::Node> topRightNode;
    glm::vec3 pos_in_topRight{0};
    glm::vec3 pos_out_topRight{0};
    engine::Ref<engine::TextLabel> levelText;
    /// The running level's score as a number; may be absent.
    engine::Ref<engine::TextLabel> txtScore;
    float tween_Speed = 0.25f;

    static void Describe(engine::TypeInfo<UIGame>& type);

    /// Starts the level of GameData: board, label, first spawns, cups, score display, then the
    /// level-start pop-ups once the bars have slid in. Commands a level left during its pop-ups
    /// had queued are dropped first, so they never show in this one.
    void InitGame();
    void Tween(bool open, bool tween, std::function<void()> action = nullptr);
    void CheckUnlockItem();
    void OnBtnClick(engine::Button* button);

    void DataScoreDirty(int starIndex);
    void ComboTip();
    void GameMap();
    void RefreshUIRect();
    void RefreshRedPoint() {}

    /// The routine that spawns the first fruit of the running level (empty when none runs).
    const engine::RoutineHandle& fruitRoutine() const { return fruitRoutine_; }

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine AfterSlideIn();

    engine::RoutineHandle fruitRoutine_;
};
