/*
 * Parses reward and price text into slots and keeps lists of them merged by type and id.
 * FromString trims the cell, splits it into views and picks the meaning of each field from a colon
 * or from the field count. The list methods do their arithmetic in 64 bits and clamp the result
 * before storing it.
 */
#include "app/item_slot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// Callers widen one operand to 64 bits first: the sum or product of two 32-bit numbers fits there,
// so the clamp sees the true result.
int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A whole decimal number with an optional sign and blanks around it; anything else reads as 0.
int ReadInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: "12" gives 12, while "1.5" stops at the point and gives 0.
    // A number beyond the int range sets the error and also gives 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

// Gives at least one part, even for empty text, so callers may read the first without a check.
// Empty parts are kept: "a,,b" gives three. The parts are views into `text` and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

const ItemSlot& ItemSlot::Empty() {
    static const ItemSlot empty;
    return empty;
}

ItemSlot ItemSlot::FromString(std::string_view text) {
    while (!text.empty() && text.back() == ',') text.remove_suffix(1);
    const auto lineBreak = [](char c) { return c == TrimChar[0] || c == TrimChar[1]; };
    while (!text.empty() && lineBreak(text.front())) text.remove_prefix(1);
    while (!text.empty() && lineBreak(text.back())) text.remove_suffix(1);

    const std::vector<std::string_view> fields = Split(text, ',');
    // With a colon the id sits beside the type and the count follows the comma: "gem:7,20" is type
    // gem, id 7, count 20, and "gem:7" has count 1.
    if (text.find(':') != std::string_view::npos) {
        const std::vector<std::string_view> head = Split(fields[0], ':');
        const int id = head.size() > 1 ? ReadInt(head[1]) : 0;
        const int count = fields.size() >= 2 ? ReadInt(fields[1]) : 1;
        return ItemSlot(std::string(head[0]), id, count);
    }
    switch (fields.size()) {
        case 1:
            return ItemSlot(std::string(fields[0]), 0, 1);
        // Two fields are type and count, not type and id: "gem,20" is twenty of id 0.
        case 2:
            return ItemSlot(std::string(fields[0]), 0, ReadInt(fields[1]));
        case 3:
            return ItemSlot(std::string(fields[0]), ReadInt(fields[1]), ReadInt(fields[2]));
        default:
            return ItemSlot();
    }
}

void ItemSlotList::AddItem(const std::vector<ItemSlot>& slots) {
    // A copy, so that adding a list to itself sees the entries as they were.
    const std::vector<ItemSlot> adding = slots;
    for (const ItemSlot& slot : adding) AddItem(slot);
}

void ItemSlotList::AddItem(const std::string& itemType, int id, int amount) {
    if (amount == 0) return;
    for (ItemSlot& slot : *this) {
        if (slot.itemType == itemType && slot.id == id) {
            // 2147483000 plus 1000 stays at 2147483647. An entry whose count comes to 0 here
            // remains in the list until Trim.
            slot.count = ClampToInt(int64_t{slot.count} + amount);
            return;
        }
    }
    emplace_back(itemType, id, amount);
}

void ItemSlotList::ScaleAll(int scaler) {
    for (ItemSlot& slot : *this) slot.count = ClampToInt(int64_t{slot.count} * scaler);
}

void ItemSlotList::Trim() {
    std::erase_if(*this, [](const ItemSlot& slot) { return slot.isEmpty(); });
}

void ItemSlotList::SortByType() {
    // std::sort is not stable, so entries of equal type may change places among themselves.
    std::sort(begin(), end(), [](const ItemSlot& a, const ItemSlot& b) { return a.itemType < b.itemType; });
}
