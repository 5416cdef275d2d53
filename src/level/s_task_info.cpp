/*
 * Keeps the count of one order and parses the order list of a level. Deliveries go through
 * `OwnNumDirty`, which updates the derived fields together and reports a filled order to the quest
 * and task managers once. The parser accepts the whole list or nothing.
 */
#include "level/s_task_info.h"

#include <algorithm>
#include <charconv>

#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "level/fruit_colors.h"

float S_TaskInfo::GetProgress() const {
    return needNum == 0 ? 0.f : static_cast<float>(ownNum) / static_cast<float>(needNum);
}

// The hundreds of the type id are the fruit's family, so 305 takes the colour of type 3.
glm::vec4 S_TaskInfo::colorWater() const { return GetFruitColorByType(typeId / 100); }

glm::vec4 S_TaskInfo::colorSurface() const { return GetFruitColorSurfaceByType(typeId / 100); }

bool S_TaskInfo::OwnNumDirty(int numOffset) {
    // A full order stops here, and so does an order for 0 units, which is therefore never reported
    // as filled.
    if (ownNum >= needNum) return false;
    const bool wasComplete = isComplete;
    // With 10 of 12 delivered, an offset of 5 gives 12, not 15; `leftNum` becomes 0 and the order
    // completes.
    ownNum = std::min(needNum, ownNum + numOffset);
    leftNum = needNum - ownNum;
    isComplete = leftNum <= 0;
    if (!isComplete || wasComplete) return false;
    WeeklyQuestManager::I().AddQuestProgress(WeeklyQuestManager::kFinishOneOrder, 1);
    TaskManager::I().ReportOrderFilled();
    return true;
}

namespace {

// Succeeds only when the number uses up the whole text, so "12_3" after the first joint is
// refused.
bool ReadInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::nullopt_t Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<S_TaskInfo>> ParseJuiceNeedList(std::string_view text, size_t maxOrders,
                                                          std::string* error) {
    if (text.empty()) return Fail(error, "the order list is empty");
    std::vector<S_TaskInfo> orders;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const size_t joint = entry.find('_');
        int typeId = 0, count = 0;
        if (joint == std::string_view::npos || !ReadInt(entry.substr(0, joint), typeId) || typeId < 100 ||
            !ReadInt(entry.substr(joint + 1), count) || count < 1)
            return Fail(error, "order \"" + std::string(entry) + "\" is not a fruit type id and a count");
        // Two entries with the same type id stay two separate orders.
        orders.emplace_back(typeId, count, 0);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Checked after the loop, so a malformed entry is reported ahead of an excess of orders.
    if (orders.size() > maxOrders)
        return Fail(error, std::to_string(orders.size()) + " orders, at most " + std::to_string(maxOrders));
    return orders;
}
