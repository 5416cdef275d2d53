#pragma once
// One offer of a shop: an item, its price and how it is obtained, with an optional stock.
#include <string>

#include "app/item_slot.h"
#include "engine/scene/component.h"  // a nested record's description needs the full type
#include "engine/scene/type_info.h"

struct ItemShopSlot {
    static constexpr const char* kTypeName = "ItemShopSlot";

    /// How an offer is obtained; a `Condition` offer is unlocked by a ConditionList.
    enum class SaleType : int { Free = 0, Cost = 1, Video = 2, Condition = 3, Timer = 4, Cash = 5 };
    /// A stock of this size never runs out.
    static constexpr int INFINITE_INVENTORY = 0;

    std::string saleKey;
    int saleInventory = INFINITE_INVENTORY;
    /// Counted by the buyer; nothing here raises it.
    int hasBuyCount = 0;
    ItemSlot slotItem;
    /// The item type of the currency.
    std::string priceType;
    float sourcePrice = 0.f;
    SaleType saleType = SaleType::Cost;
    float priceScaler = 1.f;
    /// For the buyer; the shop itself does not read it.
    bool autoUse = false;
    std::string customName;
    std::string customIcon;
    /// Below 0: the item's own rarity is shown.
    int customRare = -1;
    std::string description;

    ItemShopSlot() = default;
    ItemShopSlot(ItemSlot item, std::string currency, float price)
        : slotItem(std::move(item)), priceType(std::move(currency)), sourcePrice(price) {}

    static void Describe(engine::TypeInfo<ItemShopSlot>& type) {
        type.Field("saleKey", &ItemShopSlot::saleKey)
            .Field("saleInventory", &ItemShopSlot::saleInventory)
            .Field("hasBuyCount", &ItemShopSlot::hasBuyCount)
            .Field("slotItem", &ItemShopSlot::slotItem)
            .Field("priceType", &ItemShopSlot::priceType)
            .Field("sourcePrice", &ItemShopSlot::sourcePrice)
            .Field("saleType", &ItemShopSlot::saleType)
            .Field("priceScaler", &ItemShopSlot::priceScaler)
            .Field("autoUse", &ItemShopSlot::autoUse)
            .Field("customName", &ItemShopSlot::customName)
            .Field("customIcon", &ItemShopSlot::customIcon)
            .Field("customRare", &ItemShopSlot::customRare)
            .Field("description", &ItemShopSlot::description);
    }

    /// A slot offering nothing, priced 0 in gold.
    static ItemShopSlot Empty() { return ItemShopSlot(ItemSlot(), "gold", 0.f); }

    bool IsSoldOut() const { return saleInventory != INFINITE_INVENTORY && hasBuyCount >= saleInventory; }
    bool isEmpty() const { return slotItem.isEmpty(); }
    const std::string& itemType() const { return slotItem.itemType; }
    int itemId() const { return slotItem.id; }
    int itemCount() const { return slotItem.count; }

    /// The scaled price to the nearest whole number, a half going to the even neighbour, so that
    /// halved prices do not all round up.
    int priceCost() const;
    ItemSlot GetPriceCost() const { return ItemSlot(priceType, 0, priceCost()); }
    const ItemSlot& ToItemSlot() const { return slotItem; }

    void SetSlotItem(ItemSlot item) { slotItem = std::move(item); }
    void SetPriceData(std::string currency, float price, float scaler) {
        priceType = std::move(currency);
        sourcePrice = price;
        priceScaler = scaler;
    }
    void SetSaleData(std::string key, SaleType type, int stock) {
        saleKey = std::move(key);
        saleType = type;
        saleInventory = stock;
    }
    /// Only what is given replaces the display: non-empty texts and a rarity of 0 or more.
    void SetCustomDisplay(const std::string& name, const std::string& icon, int rarity);
};
