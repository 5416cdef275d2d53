/*
 * Keeps item counts in a dictionary keyed by the id as text. Additions and removals both end in
 * the id-and-amount AddItem, the one place where a count changes, and lookups go through Find,
 * which leaves the store unaltered.
 */
#include "home/shop/item_storage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* kItemType = "item";

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ItemStorage::AddItem(const ItemSlot& slot) {
    if (slot.itemType == kItemType) AddItem(slot.id, slot.count);
}

void ItemStorage::AddItem(int id, int amount) {
    // Returning here keeps a zero amount from creating an entry for a new id.
    if (amount == 0) return;
    const std::string key = std::to_string(id);
    if (storage.ContainsKey(key)) {
        ItemSlot& stored = storage[key];
        stored.count = ClampToInt(int64_t{stored.count} + amount);
    } else {
        storage.Add(key, ItemSlot(kItemType, id, amount));
    }
}

void ItemStorage::RemoveItem(const ItemSlot& slot) {
    ItemSlot taken = slot;
    // Negated in 64 bits, because the lowest int has no positive counterpart in int; it becomes
    // the highest int instead. Removing 3 from an unknown id stores -3.
    taken.count = ClampToInt(-int64_t{slot.count});
    AddItem(taken);
}

bool ItemStorage::HasItem(int id, int count) const {
    const ItemSlot* stored = storage.Find(std::to_string(id));
    // An unknown id fails even when the count asked for is 0.
    return stored && stored->count >= count;
}

ItemSlot ItemStorage::GetItem(int id) const {
    const ItemSlot* stored = storage.Find(std::to_string(id));
    return stored ? *stored : ItemSlot();
}

ItemSlotList ItemStorage::ToList() const {
    ItemSlotList list;
    for (const auto& [key, slot] : storage)
        if (!slot.isEmpty()) list.push_back(slot);
    return list;
}
