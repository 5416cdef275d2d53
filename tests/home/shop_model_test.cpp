/*
 * Checks the shop's data types by calling them directly, with no engine, window or fixture. An
 * ItemShopSlot pairs an item with a price and a stock, an ItemShopGroup keeps slots in order as
 * one tab, and an ItemStorage counts owned items by id. ItemSlot is the value that passes between
 * them. The last test turns a store and a tab into JSON and back, then checks that the copies
 * still give the expected answers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "home/shop/item_sale_list.h"
#include "home/shop/item_shop_group.h"
#include "home/shop/item_shop_slot.h"
#include "home/shop/item_storage.h"

namespace {

using SaleType = ItemShopSlot::SaleType;

TEST(ShopModelTest, PriceIsTheScaledBaseRoundedHalfToEven) {
    struct Case {
        float price;
        float scaler;
        int cost;
    };
    // Halves go to the even neighbour: 5 x 0.5 = 2.5 gives 2, 7 x 0.5 = 3.5 gives 4 and -2.5 gives
    // -2. Products beyond the int range stop at its ends, because converting such a float to int
    // is undefined in C++.
    for (auto [price, scaler, cost] : {Case{5, 0.5f, 2},
                                       {7, 0.5f, 4},
                                       {3, 1, 3},
                                       {10, 0.25f, 2},
                                       {9, 0.3f, 3},
                                       {100, 1.234f, 123},
                                       {-5, 0.5f, -2},
                                       {0, 2, 0},
                                       {1e10f, 1, std::numeric_limits<int>::max()},
                                       {-1e10f, 1, std::numeric_limits<int>::min()}}) {
        ItemShopSlot slot(ItemSlot("item", 3, 1), "coin", 1);
        slot.SetPriceData("coin", price, scaler);
        EXPECT_EQ(slot.priceCost(), cost) << price << " x " << scaler;
        EXPECT_EQ(slot.GetPriceCost(), ItemSlot("coin", 0, cost)) << price << " x " << scaler;
    }
}

TEST(ShopModelTest, StockOfZeroNeverSellsOut) {
    struct Case {
        int stock;
        int bought;
        bool soldOut;
    };
    // A limited stock is sold out once bought reaches it, and stays so beyond it: 4 of 3 counts as
    // sold out. Stock 0 means no limit, so even 1000 bought leaves the slot on sale.
    for (auto [stock, bought, soldOut] :
         {Case{0, 0, false}, {0, 1000, false}, {1, 0, false}, {1, 1, true}, {3, 2, false}, {3, 4, true}}) {
        ItemShopSlot slot(ItemSlot("item", 1, 1), "coin", 10);
        slot.SetSaleData("daily_1", SaleType::Cost, stock);
        slot.hasBuyCount = bought;
        EXPECT_EQ(slot.IsSoldOut(), soldOut) << bought << " of " << stock;
    }
}

TEST(ShopModelTest, NewSlotCarriesItsOfferAndTheDisplayChangesOnlyWithWhatIsGiven) {
    ItemShopSlot slot(ItemSlot("item", 12, 3), "coin", 250);
    EXPECT_EQ(slot.itemType(), "item");
    EXPECT_EQ(slot.itemId(), 12);
    EXPECT_EQ(slot.itemCount(), 3);
    EXPECT_EQ(slot.ToItemSlot(), ItemSlot("item", 12, 3));
    EXPECT_EQ(slot.saleType, SaleType::Cost);
    EXPECT_EQ(slot.priceCost(), 250);
    EXPECT_FALSE(slot.isEmpty());
    EXPECT_FALSE(slot.IsSoldOut());

    // Empty strings and negative rarities mean no change. The first call sets the name, the second
    // adds the icon and rare 2, and the third changes nothing.
    slot.SetCustomDisplay("Big box", "", -1);
    slot.SetCustomDisplay("", "icon_box", 2);
    slot.SetCustomDisplay("", "", -5);
    EXPECT_EQ(slot.customName, "Big box");
    EXPECT_EQ(slot.customIcon, "icon_box");
    EXPECT_EQ(slot.customRare, 2);
    slot.SetCustomDisplay("", "", 0);
    EXPECT_EQ(slot.customRare, 0);

    slot.SetSlotItem(ItemSlot("coin", 0, 0));
    EXPECT_TRUE(slot.isEmpty()) << "no count";
    slot.SetSlotItem(ItemSlot("", 0, 4));
    EXPECT_TRUE(slot.isEmpty()) << "neither type nor id";
}

TEST(ShopModelTest, TabGivesItsSlotsInOrderAndAFreshEmptySlotOutsideThem) {
    const std::vector<ItemShopSlot> offers = {ItemShopSlot(ItemSlot("item", 1, 1), "coin", 10),
                                              ItemShopSlot(ItemSlot("item", 2, 1), "coin", 20)};
    ItemShopGroup tab(offers, "weekly", "Weekly", "Fresh each week", 604800);
    EXPECT_EQ(tab.key, "weekly");
    EXPECT_EQ(tab.name, "Weekly");
    EXPECT_EQ(tab.description, "Fresh each week");
    EXPECT_EQ(tab.refreshCD, 604800);
    tab.AddItem(ItemShopSlot(ItemSlot("item", 3, 1), "coin", 30));
    tab.AddItem(std::vector<ItemShopSlot>{});
    ASSERT_EQ(tab.maxCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tab.GetShopItem(i).itemId(), i + 1);

    // 3 is the first index past the end. A request outside the list gives an empty slot priced 0
    // in gold, so the result can be read without a range check first.
    for (int outside : {3, 100, -1}) {
        const ItemShopSlot empty = tab.GetShopItem(outside);
        EXPECT_TRUE(empty.isEmpty()) << outside;
        EXPECT_EQ(empty.priceType, "gold") << outside;
        EXPECT_EQ(empty.priceCost(), 0) << outside;
    }
    tab.ClearAll();
    EXPECT_EQ(tab.maxCount(), 0);
    EXPECT_TRUE(tab.GetShopItem(0).isEmpty());

    const ItemShopGroup daily;
    EXPECT_EQ(daily.key, "daily_get");
    EXPECT_EQ(daily.refreshCD, 86400);
    EXPECT_TRUE(ItemShopGroup({}, "k", "n", "d", 5).slots.empty());
}

TEST(ShopModelTest, SaleListTakesItsPrice) {
    ItemSaleList bundle;
    bundle.saleList.AddItem("item", 10, 2);
    bundle.SetPrice("coin", 1500, true);
    EXPECT_EQ(bundle.currencyType, "coin");
    EXPECT_FLOAT_EQ(bundle.currencyCount, 1500);
    EXPECT_TRUE(bundle.canVideoFreeGet);
    EXPECT_EQ(bundle.saleList.size(), 1u);
}

TEST(ShopModelTest, StoreCountsItemsByIdAndKeepsEntriesThatFallToZeroOrBelow) {
    ItemStorage store;
    store.AddItem(ItemSlot("item", 5, 3));
    // 3 - 5 leaves -2: the count is not held at zero. HasItem asks whether the count is at least
    // the given one, so -2 fails for 0 and passes for -2.
    store.RemoveItem(ItemSlot("item", 5, 5));
    EXPECT_EQ(store.GetItem(5), ItemSlot("item", 5, -2));
    EXPECT_FALSE(store.HasItem(5, 0));
    EXPECT_TRUE(store.HasItem(5, -2));
    EXPECT_EQ(store.ToList(), (ItemSlotList(std::vector<ItemSlot>{{"item", 5, -2}})));

    store.AddItem(ItemSlot("coin", 7, 100));
    store.AddItem(ItemSlot("", 8, 1));
    // Id 5 exists, but under the type "item"; the type counts as well as the id, so this coin slot
    // takes nothing from it.
    store.RemoveItem(ItemSlot("coin", 5, 10));
    EXPECT_EQ(store.storage.Count(), 1u) << "only \"item\" slots are stored";
    EXPECT_EQ(store.GetItem(5).count, -2);
    EXPECT_EQ(store.GetItem(7), ItemSlot());
    EXPECT_FALSE(store.HasItem(7, 0)) << "an unknown id has nothing, not even none";

    store.AddItem(9, 0);
    EXPECT_FALSE(store.storage.ContainsKey("9")) << "adding nothing makes no entry";
    store.AddItem(9, 4);
    store.AddItem(2, 1);
    // The entry falls to 0 and stays in the store, yet ToList leaves it out below, while the
    // negative entry of id 5 is listed.
    store.RemoveItem(ItemSlot("item", 2, 1));
    EXPECT_EQ(store.GetItem(2), ItemSlot("item", 2, 0)) << "an entry stays at 0";
    EXPECT_TRUE(store.HasItem(9, 4));
    EXPECT_FALSE(store.HasItem(9, 5));
    EXPECT_EQ(store.ToList(), (ItemSlotList(std::vector<ItemSlot>{{"item", 5, -2}, {"item", 9, 4}})));

    store.AddItem(9, std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetItem(9).count, std::numeric_limits<int>::max());
    // The lowest int has no positive counterpart in int, so negating it to turn the removal into
    // an addition would overflow; the count must stay at the top.
    store.RemoveItem(ItemSlot("item", 9, std::numeric_limits<int>::min()));
    EXPECT_EQ(store.GetItem(9).count, std::numeric_limits<int>::max()) << "taking the lowest count away";

    store.RemoveAll();
    EXPECT_TRUE(store.ToList().empty());
    EXPECT_EQ(store.GetItem(9), ItemSlot());
}

TEST(ShopModelTest, RecordsSaveTheirPublicFieldsAndReadBack) {
    ItemStorage store;
    store.AddItem(ItemSlot("item", 4, 2));
    store.AddItem(ItemSlot("item", 11, 1));
    const nlohmann::ordered_json saved = engine::ToJson(store);
    // The store is saved as two parallel arrays, so values[1] belongs to key "11". The ids are
    // written as strings.
    EXPECT_EQ(saved["storage"]["keys"], (nlohmann::ordered_json{"4", "11"}));
    EXPECT_EQ(saved["storage"]["values"][1],
              (nlohmann::ordered_json{{"itemType", "item"}, {"id", 11}, {"count", 1}}));
    ItemStorage loaded;
    ASSERT_TRUE(engine::FromJson(saved, loaded));
    EXPECT_EQ(loaded.ToList(), store.ToList());
    EXPECT_TRUE(loaded.HasItem(4, 2));

    ItemShopSlot slot(ItemSlot("item", 1, 2), "coin", 5);
    slot.SetSaleData("video_1", SaleType::Video, 3);
    slot.priceScaler = 0.5f;
    ItemShopGroup tab({&slot, 1}, "daily_get", "Daily", "", 60);
    const nlohmann::ordered_json json = engine::ToJson(tab);
    std::vector<std::string> keys;
    // ordered_json keeps the order of insertion, so this compares the order of the fields as well
    // as their names.
    for (auto& [key, value] : json["slots"][0].items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"saleKey", "saleInventory", "hasBuyCount", "slotItem", "priceType",
                                        "sourcePrice", "saleType", "priceScaler", "autoUse", "customName",
                                        "customIcon", "customRare", "description"}));
    EXPECT_EQ(json["slots"][0]["saleType"], 2);
    EXPECT_EQ(json["slots"][0]["priceScaler"], 0.5);

    ItemShopGroup back;
    ASSERT_TRUE(engine::FromJson(json, back));
    ASSERT_EQ(back.maxCount(), 1);
    EXPECT_EQ(back.GetShopItem(0).saleType, SaleType::Video);
    // The cost is no saved field: it is worked out again from sourcePrice 5 and priceScaler 0.5,
    // and 2.5 rounds to 2.
    EXPECT_EQ(back.GetShopItem(0).priceCost(), 2);
    EXPECT_EQ(back.refreshCD, 60);
    EXPECT_EQ(back.name, "Daily");
}

}  // namespace
