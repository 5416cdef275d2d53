/*
 * Fills one row of the order records from a single record, keeping a copy of it; parts that are
 * not bound are skipped.
 */
#include "rewards/cell_record.h"

#include <fmt/format.h>

#include "utils/string_tool.h"

void CellRecord::Describe(engine::TypeInfo<CellRecord>& type) {
    type.Field("country", &CellRecord::country)
        .Field("money", &CellRecord::money)
        .Field("times", &CellRecord::times)
        .Field("uISwitchChild", &CellRecord::uISwitchChild);
}

// The scroll list's entry point; a reused row is simply filled again.
void CellRecord::ScrollCellContent(const WithdrawalRecordData& order) { Init(order); }

void CellRecord::Init(const WithdrawalRecordData& order) {
    withdrawalRecordData = order;
    if (engine::TextLabel* label = country.Get())
        label->SetText(KluvUtils::StringTool::CapLength(order.countryCode, 8) + "/" +
                       KluvUtils::StringTool::CapLength(order.currencyCode, 8));
    if (engine::TextLabel* label = money.Get())
        label->SetText(fmt::format("{} = {}", order.coin, KluvUtils::StringTool::DefaultText(order.amount)));
    if (engine::TextLabel* label = times.Get())
        label->SetText(KluvUtils::StringTool::CapLength(order.createTime, 32));
    if (KluvUI::UISwitchChild* marks = uISwitchChild.Get()) {
        // A status the row has no mark for shows the neutral one after the known marks.
        const bool known = order.status >= 0 && order.status < kStatusMarks;
        // Status 2 picks child 2, while 7 or -1 picks child 3, so the switch needs four children.
        marks->SetIndex(known ? order.status : kStatusMarks);
    }
}
