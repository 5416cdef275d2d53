#pragma once
// A store of "item" entries counted by id.
#include <string>

#include "app/item_slot.h"
#include "engine/scene/component.h"  // a nested record's description needs the full type
#include "engine/scene/type_info.h"
#include "utils/serializable_dictionary.h"

struct ItemStorage {
    static constexpr const char* kTypeName = "ItemStorage";
    /// Keyed by the item id in decimal; each value is ("item", id, count).
    using StorageDictionary = KluvUtils::SerializableDictionary<std::string, ItemSlot>;

    StorageDictionary storage;

    static void Describe(engine::TypeInfo<ItemStorage>& type) {
        type.Field("storage", &ItemStorage::storage);
    }

    /// Takes only slots of the type "item"; others are ignored.
    void AddItem(const ItemSlot& slot);
    /// Adds to the id's count, making its entry when new. The sum stops at the ends of the int range.
    void AddItem(int id, int amount);
    /// Entries stay when their count reaches 0 or goes below it.
    void RemoveItem(const ItemSlot& slot);
    bool HasItem(int id, int count) const;
    /// The stored slot, or the empty slot for an unknown id.
    ItemSlot GetItem(int id) const;
    /// The entries whose count is not 0, in the order they were first stored.
    ItemSlotList ToList() const;
    void RemoveAll() { storage.Clear(); }
};
