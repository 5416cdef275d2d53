/*
 * Fills one quest row from the weekly quest manager. RefreshInfo stores the id and a copy of the
 * quest's definition, then RefreshBarStr writes the texts and the bar, and RefreshBtn sets the
 * look for received or not. Both of these read the stored id, so it has to be set first. While
 * enabled, the row also listens for language changes and refills itself from that id.
 */
#include "home/cell_week_quest_line.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "home/weekly_quest_manager.h"
#include "utils/color_extend.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

void CellWeekQuestLine::Describe(engine::TypeInfo<CellWeekQuestLine>& type) {
    type.Field("starText", &CellWeekQuestLine::starText)
        .Field("completeImg", &CellWeekQuestLine::completeImg)
        .Field("questInfoText", &CellWeekQuestLine::questInfoText)
        .Field("bgFrame", &CellWeekQuestLine::bgFrame)
        .Field("progressBar0Frame", &CellWeekQuestLine::progressBar0Frame)
        .Field("progressBar1Frame", &CellWeekQuestLine::progressBar1Frame)
        .Field("progressText", &CellWeekQuestLine::progressText)
        .Field("flashImage", &CellWeekQuestLine::flashImage);
}

void CellWeekQuestLine::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &CellWeekQuestLine::RefreshLanguage);
}
void CellWeekQuestLine::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &CellWeekQuestLine::RefreshLanguage);
}
// The id stays -1 until the first RefreshInfo, so a row not yet filled ignores a language change.
void CellWeekQuestLine::RefreshLanguage() {
    if (m_taskId >= 0) RefreshInfo(m_taskId);
}

// Progress 3 of 4 gives 0.75. The early return also keeps a zero need out of the division.
float CellWeekQuestLine::FillOf(int shown, int need) {
    if (need <= 0) return 1.f;
    return std::clamp(static_cast<float>(shown) / static_cast<float>(need), 0.f, 1.f);
}

void CellWeekQuestLine::RefreshInfo(int questId) {
    // A flash still running would go on changing the overlay's alpha after this reset, so it is
    // stopped first.
    if (engine::UiImage* flash = flashImage.Get()) {
        engine::tween::KillTweensOf(flash);
        flash->SetColor(glm::vec4(1, 1, 1, 0));
    }
    isAccomplish = false;
    m_taskId = questId;
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    const QuestInfo* info = quests.GetQuestInfoByID(questId);
    // Held by value, so later refreshes of the bar do not depend on the manager's pointer.
    m_QuestInfo = info ? *info : QuestInfo{};
    RefreshBarStr(info ? quests.GetRecordValue(m_QuestInfo.m_QuestType()) : 0);
    RefreshBtn();
}

void CellWeekQuestLine::RefreshBarStr(int count) {
    const int need = m_QuestInfo.m_NeedNum();
    const bool received = WeeklyQuestManager::I().IsReceiveQuestAwardEnd(m_taskId);
    // Progress is capped at the need: a count of 7 for a need of 5 shows "(5/5)", and 3 shows
    // "(3/5)" with the bar at 0.6. A received quest shows as full whatever the count says now.
    const int shown = received || count >= need ? need : count;
    isAccomplish = shown >= need;
    const std::string text = KluvUtils::I18n::I18N::I().GetValue(m_QuestInfo.m_TaskDesc());
    const std::string needText = std::to_string(need);
    // A text with a "{0}" slot is looked up again with the need as its argument; one without a
    // slot gets the need appended at its end.
    if (questInfoText)
        questInfoText->SetText(
            text.find("{0}") != std::string::npos
                ? KluvUtils::I18n::I18N::I().GetValue(m_QuestInfo.m_TaskDesc(), {needText}, {})
                : text + needText);
    if (starText) starText->SetText(std::to_string(m_QuestInfo.m_AwardNum()));
    if (progressText) progressText->SetText("(" + std::to_string(shown) + "/" + needText + ")");
    if (progressBar1Frame)
        if (auto* fill = progressBar1Frame->GetNode()->GetComponent<engine::UiImage>())
            fill->SetFillAmount(FillOf(shown, need));
}

// Frame 1 is the received look and frame 0 the normal one, so the bars and the background need
// their frames in that order.
void CellWeekQuestLine::RefreshBtn() {
    const bool received = WeeklyQuestManager::I().IsReceiveQuestAwardEnd(m_taskId);
    const int index = received ? 1 : 0;
    if (completeImg) completeImg->SetActive(received);
    for (auto* frame : {progressBar0Frame.Get(), progressBar1Frame.Get(), bgFrame.Get()})
        if (frame) frame->SetIndex(index);
    if (progressText)
        progressText->SetShadowColor(received ? KluvUtils::ColorExtend::FromHex(kReceivedShadow)
                                              : glm::vec4(0.42f, 0.1f, 0.f, 1.f));
}

// Turns the overlay fully white at once, then fades it out over the duration once the delay has
// passed. An earlier flash is dropped, so calls do not stack.
void CellWeekQuestLine::Flash(float duration, float delay) {
    engine::UiImage* flash = flashImage.Get();
    if (!flash) return;
    engine::tween::KillTweensOf(flash);
    flash->SetColor(glm::vec4(1));
    engine::tween::Fade(flashImage, 0.f, duration).SetDelay(delay);
}
