/*
 * Two plain row types hold one item and one shop offer. Each pairs its members with text names in
 * its Describe, so generic code can fill an object through engine::TypeInfo without knowing the
 * type. The shop row also carries a list of item slots, and itemSlot() gives callers the first of
 * them.
 */
#pragma once
// Records of the item and shop tables, which the game does not load.
#include <string>
#include <vector>

#include "app/item_slot.h"
#include "engine/scene/type_info.h"

namespace KluvUtils::EasyCSV {

struct CSVItem {
    int id = 0;
    bool hidden = false;
    bool usable = false;
    std::string name;
    /// The sale kind: Free 0, Cost 1, Video 2, Condition 3, Timer 4, Cash 5.
    int saleType = 0;
    std::string priceType;
    int priceCount = 0;
    std::string icon;
    int rare = 0;
    std::string description;

    static void Describe(engine::TypeInfo<CSVItem>& type) {
        // The string is the name a field is matched by, so it has to agree with the table's
        // column. A member added to the struct but not listed here keeps its default.
        type.Field("id", &CSVItem::id)
            .Field("hidden", &CSVItem::hidden)
            .Field("usable", &CSVItem::usable)
            .Field("name", &CSVItem::name)
            .Field("saleType", &CSVItem::saleType)
            .Field("priceType", &CSVItem::priceType)
            .Field("priceCount", &CSVItem::priceCount)
            .Field("icon", &CSVItem::icon)
            .Field("rare", &CSVItem::rare)
            .Field("description", &CSVItem::description);
    }
};

struct CSVShopItem {
    int id = 0;
    std::string name;
    std::string icon;
    int rare = 0;
    std::string priceType;
    int priceCount = 0;
    std::string description;
    bool autoUse = false;
    // Starts with one empty slot, not an empty list. A non-empty list makes itemSlot() return a
    // reference into this vector, so don't keep it across changes to the list.
    std::vector<ItemSlot> itemSlots = {ItemSlot::Empty()};

    /// The first slot, or the empty slot when there is none.
    const ItemSlot& itemSlot() const { return itemSlots.empty() ? ItemSlot::Empty() : itemSlots.front(); }

    static void Describe(engine::TypeInfo<CSVShopItem>& type) {
        type.Field("id", &CSVShopItem::id)
            .Field("name", &CSVShopItem::name)
            .Field("icon", &CSVShopItem::icon)
            .Field("rare", &CSVShopItem::rare)
            .Field("priceType", &CSVShopItem::priceType)
            .Field("priceCount", &CSVShopItem::priceCount)
            .Field("description", &CSVShopItem::description)
            .Field("autoUse", &CSVShopItem::autoUse)
            .Field("itemSlots", &CSVShopItem::itemSlots);
    }
};

}  // namespace KluvUtils::EasyCSV
