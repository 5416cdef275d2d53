/*
 * Holds one shop tab as plain data: a heading, a renewal period in seconds and an ordered list of
 * offers. Offers are appended and read back by position, so an offer's index is its identity
 * within the tab until the list is cleared. The type only stores the period; no code in it
 * measures time or renews anything.
 */
#pragma once
// A shop tab: its offers and how often they are renewed.
#include <span>
#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "home/shop/item_shop_slot.h"

struct ItemShopGroup {
    static constexpr const char* kTypeName = "ItemShopGroup";

    std::string tab;
    int priority = 0;
    // The defaults describe the daily featured tab.
    std::string key = "daily_get";
    std::string name = "每日精选";
    /// Seconds between renewals.
    int refreshCD = 86400;
    std::string description = "每日精选商品，可以免费或者以极低的价格买到合适的道具哦!";
    std::vector<ItemShopSlot> slots;

    ItemShopGroup() = default;
    // Leaves tab empty and priority at 0; a caller that needs them sets them afterwards.
    ItemShopGroup(std::span<const ItemShopSlot> offers, std::string groupKey, std::string groupName,
                  std::string text, int refreshSeconds)
        : key(std::move(groupKey)),
          name(std::move(groupName)),
          refreshCD(refreshSeconds),
          description(std::move(text)) {
        AddItem(offers);
    }

    static void Describe(engine::TypeInfo<ItemShopGroup>& type) {
        type.Field("tab", &ItemShopGroup::tab)
            .Field("priority", &ItemShopGroup::priority)
            .Field("key", &ItemShopGroup::key)
            .Field("name", &ItemShopGroup::name)
            .Field("refreshCD", &ItemShopGroup::refreshCD)
            .Field("description", &ItemShopGroup::description)
            .Field("slots", &ItemShopGroup::slots);
    }

    // Copies the offers behind those already present, so existing positions stay valid. The span
    // must not view this group's own slots, because a vector cannot insert a range of itself.
    void AddItem(std::span<const ItemShopSlot> offers) {
        slots.insert(slots.end(), offers.begin(), offers.end());
    }
    void AddItem(const ItemShopSlot& offer) { slots.push_back(offer); }
    int maxCount() const { return static_cast<int>(slots.size()); }
    /// The offer at the position, or a fresh empty one outside the tab.
    ItemShopSlot GetShopItem(int slotId) const {
        // With three offers, 0 to 2 are found, while -1 and 3 give the empty slot. The result is a
        // copy, so raising its hasBuyCount does not change the tab.
        if (slotId < 0 || slotId >= maxCount()) return ItemShopSlot::Empty();
        return slots[static_cast<size_t>(slotId)];
    }
    void ClearAll() { slots.clear(); }
};
