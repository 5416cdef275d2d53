#pragma once
// The gift panel of the weekly quest window: the time left in the week, the liveness bar and
// value, and the three chests that pay coins at their liveness thresholds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "home/cell_quest_gift.h"

class PanelQuestGiftBox : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PanelQuestGiftBox";
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kLateDelay = 0.3f;

    std::vector<engine::Ref<CellQuestGift>> questGifts;
    engine::Ref<engine::UiImage> progressBar0;
    engine::Ref<engine::UiImage> progressBar1;
    engine::Ref<engine::TextLabel> livenessValue;
    engine::Ref<engine::TextLabel> timerText;
    engine::Ref<engine::Node> starRoot;

    static void Describe(engine::TypeInfo<PanelQuestGiftBox>& type);

    /// Writes the week's remaining time once, then shows the liveness from zero.
    void Init();
    void OnRefreshLiveness();
    void RefreshGiftState();
    /// Opens chest `index`: refused below its threshold, only a sound once taken, else the
    /// reward pop-up that pays when it closes.
    void OnClickCellQuestGift(int index);

    /// "6D 23H 59M " for the milliseconds left; a week that has run out reads zero.
    static std::string FormatRemain(int64_t remainMs);
    /// 0 locked, 1 ready, 2 taken for chest `index` at the record's liveness.
    static int GiftState(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
};
