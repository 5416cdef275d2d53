#pragma once
// One row of the order records: region and currency, coins and amount, time and a status mark.
#include <string>
#include <string_view>

#include "backend/records/withdrawal_record_records.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class CellRecord : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellRecord";
    /// Status marks by status: 0 not paid out, 1 completed, 2 under review; the child after them is
    /// the mark of any other status.
    static constexpr int kStatusMarks = 3;

    engine::Ref<engine::TextLabel> country;
    engine::Ref<engine::TextLabel> money;
    engine::Ref<engine::TextLabel> times;
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;
    WithdrawalRecordData withdrawalRecordData;

    static void Describe(engine::TypeInfo<CellRecord>& type);

    void ScrollCellContent(const WithdrawalRecordData& order);
    void Init(const WithdrawalRecordData& order);
};
