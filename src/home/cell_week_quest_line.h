#pragma once
// One row of the weekly quest window: the quest's text, its progress bar and count, the liveness
// star it awards and the received mark; a white overlay flashes when the row changes.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "home/quest_info.h"
#include "ui_kit/switch/index_components.h"

class CellWeekQuestLine : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellWeekQuestLine";
    static constexpr const char* kReceivedShadow = "#167440";

    engine::Ref<engine::TextLabel> starText;
    engine::Ref<engine::Node> completeImg;
    engine::Ref<engine::TextLabel> questInfoText;
    engine::Ref<KluvUI::UIFrameIndex> bgFrame;
    engine::Ref<KluvUI::UIFrameIndex> progressBar0Frame;
    engine::Ref<KluvUI::UIFrameIndex> progressBar1Frame;
    engine::Ref<engine::TextLabel> progressText;
    engine::Ref<engine::UiImage> flashImage;
    bool isAccomplish = false;
    QuestInfo m_QuestInfo;
    int m_taskId = -1;

    static void Describe(engine::TypeInfo<CellWeekQuestLine>& type);

    /// Fills the row from the quest's definition and its type key's count. An id the table no
    /// longer defines shows an empty row at zero.
    void RefreshInfo(int questId);
    void RefreshBarStr(int count);
    void RefreshBtn();
    void Flash(float duration, float delay);

    /// The bar's share for a shown progress; a need of 0 counts as done, so the bar is full.
    static float FillOf(int shown, int need);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLanguage();
};
