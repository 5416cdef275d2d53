/*
 * Pins down how an item slot is read from text, when it counts as empty, and how a list of slots
 * merges, trims, scales and sorts. A slot is a type, an id and a count, and a list keeps one entry
 * for each pair of type and id. Odd text and huge counts must give defined values instead of
 * errors or wrapped numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "app/item_slot.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace; inside it, failures would not print slots this way.
void PrintTo(const ItemSlot& slot, std::ostream* out) {
    *out << '(' << slot.itemType << ',' << slot.id << ',' << slot.count << ')';
}

namespace {

TEST(ItemSlotTest, TextFormsRead) {
    struct Case {
        const char* text;
        ItemSlot slot;
    };
    // One field is a type with count 1, two are type and count, three are type, id and count; a
    // colon in the first field carries the id. In "coin,500,\r\n" the last comma survives the
    // trim, so the text splits into three fields: id 500 and an empty count, read as 0.
    const Case cases[] = {
        {"coin", {"coin", 0, 1}},
        {"coin,500", {"coin", 0, 500}},
        {"item,3,2", {"item", 3, 2}},
        {"item:3", {"item", 3, 1}},
        {"item:3,2", {"item", 3, 2}},
        {"coin,500,", {"coin", 0, 500}},
        {"coin,500,,,", {"coin", 0, 500}},
        {"coin,500,\r\n", {"coin", 500, 0}},  // the line break hides the comma from the first trim
        {"\r\ncoin,7\r\n", {"coin", 0, 7}},
        {"coin,x", {"coin", 0, 0}},
        {"coin, -20 ", {"coin", 0, -20}},
        {"coin,+20", {"coin", 0, 20}},
        {"coin,99999999999", {"coin", 0, 0}},  // beyond 32 bits
        {"coin,1.5", {"coin", 0, 0}},
        {"a,b,c,d", {"", 0, 0}},
        {"item:", {"item", 0, 1}},
        {"coin,5:2", {"coin", 0, 0}},  // a colon outside the first field: no id, and "5:2" is no count
        {"", {"", 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemSlot::FromString(c.text), c.slot) << '"' << c.text << '"';
}

TEST(ItemSlotTest, EmptyMeansNoCountOrNeitherTypeNorId) {
    struct Case {
        ItemSlot slot;
        bool empty;
    };
    // A slot is empty when its count is 0, or when it has neither type nor id. A negative count
    // alone does not make it empty.
    for (auto [slot, empty] :
         {Case{{"coin", 0, 0}, true}, Case{{"", 5, 1}, false}, Case{{"coin", 0, -1}, false},
          Case{{"", 0, 3}, true}, Case{{"item", 2, 1}, false}})
        EXPECT_EQ(slot.isEmpty(), empty) << slot.itemType << "," << slot.id << "," << slot.count;
    EXPECT_TRUE(ItemSlot::Empty().isEmpty());
    ItemSlot slot("item", 3, 4);
    slot.SetEmpty();
    EXPECT_TRUE(slot.isEmpty());
    slot.SetItem({"coin", 0, 9});
    EXPECT_EQ(slot, ItemSlot("coin", 0, 9));
}

TEST(ItemSlotTest, ListMergesEqualTypeAndIdInOrder) {
    ItemSlotList list;
    list.AddItem("coin", 0, 50);
    list.AddItem(ItemSlot("coin", 0, 100));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].count, 150);
    list.AddItem("item", 3, 1);
    list.AddItem("item", 4, 0);  // nothing to add
    list.AddItem("coin", 3, 1);  // same id, other type
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], ItemSlot("item", 3, 1));
    EXPECT_EQ(list[2], ItemSlot("coin", 3, 1));

    // Building from a list merges just as AddItem does: 1 + 2 gives one entry of 3.
    const ItemSlotList built({{"coin", 0, 1}, {"coin", 0, 2}});
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0], ItemSlot("coin", 0, 3));
}

TEST(ItemSlotTest, TrimScaleAndSort) {
    ItemSlotList list;
    list.AddItem("item", 1, 2);
    list.AddItem("coin", 0, 5);
    list.AddItem("coin", 0, -5);  // the entry stays at 0 until trimmed
    list.AddItem("item", 2, -3);
    ASSERT_EQ(list.size(), 3u);
    // Trim drops entries at exactly 0; the negative one stays.
    list.Trim();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[1].id, 2);

    list.ScaleAll(2);
    EXPECT_EQ(list[0].count, 4);
    EXPECT_EQ(list[1].count, -6);

    // The coin entry was trimmed away, so this adds a new one behind the items, and the sort has
    // something to move.
    list.AddItem("coin", 0, 1);
    list.SortByType();
    EXPECT_EQ(list[0].itemType, "coin");
    list.RemoveAll();
    EXPECT_TRUE(list.empty());
}

TEST(ItemSlotTest, CountsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    ItemSlotList list;
    list.AddItem("coin", 0, INT_MAX);
    list.AddItem("coin", 0, 10);
    EXPECT_EQ(list[0].count, INT_MAX);
    list.AddItem("item", 1, -5);
    // INT_MAX times itself stops at the upper end, and -5 times INT_MAX at the lower.
    list.ScaleAll(INT_MAX);
    EXPECT_EQ(list[0].count, INT_MAX);
    EXPECT_EQ(list[1].count, INT_MIN);
}

}  // namespace
