#pragma once
// The small record in which the game states a reward or a price: a kind, which one, how many.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/type_info.h"

/// A value copied on assignment. An empty `itemType` stands for "no type".
struct ItemSlot {
    static constexpr const char* kTypeName = "ItemSlot";
    /// The line-break characters a table cell may carry at either end.
    static constexpr char TrimChar[2] = {'\r', '\n'};

    std::string itemType;
    int id = 0;
    int count = 0;

    ItemSlot() = default;
    ItemSlot(std::string type, int slotId, int slotCount)
        : itemType(std::move(type)), id(slotId), count(slotCount) {}

    static void Describe(engine::TypeInfo<ItemSlot>& type) {
        type.Field("itemType", &ItemSlot::itemType)
            .Field("id", &ItemSlot::id)
            .Field("count", &ItemSlot::count);
    }

    /// Nothing to give or take: no count, or neither a type nor an id. A negative count is a debt, not empty.
    bool isEmpty() const { return count == 0 || (itemType.empty() && id == 0); }
    static const ItemSlot& Empty();

    void SetItem(const std::tuple<std::string, int, int>& item) {
        itemType = std::get<0>(item);
        id = std::get<1>(item);
        count = std::get<2>(item);
    }
    void SetEmpty() {
        itemType.clear();
        id = 0;
        count = 0;
    }

    /// Reads "type", "type,count", "type,id,count", "type:id" or "type:id,count". A number that does
    /// not read as a whole 32-bit number counts as 0; four or more fields give the empty slot.
    static ItemSlot FromString(std::string_view text);

    bool operator==(const ItemSlot&) const = default;
};

/// Slots in the order they were added, with entries of equal type and id merged by AddItem.
class ItemSlotList : public std::vector<ItemSlot> {
public:
    ItemSlotList() = default;
    explicit ItemSlotList(const std::vector<ItemSlot>& slots) { AddItem(slots); }

    void AddItem(const std::vector<ItemSlot>& slots);
    void AddItem(const ItemSlot& slot) { AddItem(slot.itemType, slot.id, slot.count); }
    /// Adds to the first entry of that type and id, or appends one; an amount of 0 does nothing.
    /// Counts stop at the ends of the 32-bit range instead of wrapping round.
    void AddItem(const std::string& itemType, int id, int amount);

    /// Every count times `scaler`, held within the 32-bit range.
    void ScaleAll(int scaler);
    void RemoveAll() { clear(); }
    /// Drops the empty entries, keeping the order of the rest.
    void Trim();
    void SortByType();
};
