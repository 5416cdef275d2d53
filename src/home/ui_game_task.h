#pragma once
// The daily task panel: a side panel over the level with the day's set of tasks and the count of
// its claimed awards. The fifth claimed award opens the progress award.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_label.h"
#include "home/panel_tween.h"
#include "utils/pool_easy.h"

class UIGameTask : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameTask";

    engine::Ref<engine::Node> TaskList;
    engine::Ref<KluvBehaviour::BhvEasyPool> taskPool;
    engine::Ref<engine::ScrollRect> taskView;
    engine::Ref<PanelTween> panelTween;
    engine::Ref<engine::TextLabel> tipText;
    engine::Ref<engine::TextLabel> tipText_2;
    engine::Ref<engine::TextLabel> addMoneyMax_num;
    engine::Ref<engine::Node> barNode;

    static void Describe(engine::TypeInfo<UIGameTask>& type);

    /// Slides the panel in moving in that direction and lists the set.
    void Init(PanelAnimateState state);
    void RefreshLanguage();
    void RefreshTaskList();
    void ResetPool();
    void CheckProgressAward();
    void OnBtnClick(engine::Button* button);
    void Close(PanelAnimateState state);

private:
    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
