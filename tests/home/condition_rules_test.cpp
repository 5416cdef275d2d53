/*
 * Pins down how a condition text becomes a rule, how a rule is compared with a number or a text,
 * and how lists of rules are split, queried and tested for completion. A rule holds a property, an
 * optional id, a comparison and a value kept as text; a list joins rules with semicolons. The
 * fixture captures the log, because bad input is mostly answered with a default and a log line
 * instead of a failure. Tests that check for silence therefore expect the captured lines to be
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "home/conditions/condition.h"
#include "home/conditions/condition_list.h"

namespace {

using engine::Log;
using engine::LogLevel;

/// Keeps the log lines of one test.
class ConditionRulesTest : public ::testing::Test {
protected:
    struct Line {
        // The sink receives a string_view, so the text beside this level is stored as a copy that
        // outlasts the logging call.
        LogLevel level;
        std::string text;
    };
    void SetUp() override {
        Log::SetSink(
            [this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    // The sink holds a pointer to this fixture and has to go before the fixture does, or a later
    // log call would write into a dead object.
    void TearDown() override { Log::SetSink({}); }
    // Matches the whole line and its level, so a changed word in a message fails the test.
    bool Logged(LogLevel level, const std::string& text) const {
        for (const Line& line : lines)
            if (line.level == level && line.text == text) return true;
        return false;
    }
    std::vector<Line> lines;
};

TEST_F(ConditionRulesTest, RuleTextParsesIntoItsPiecesAndPrintsBack) {
    struct Case {
        const char* text;
        const char* property;
        const char* extraId;
        const char* compare;
        const char* value;
        const char* printed;
    };
    // The first row names Case so the list type can be deduced; the braced rows after it convert
    // to that type.
    for (auto [text, property, extraId, compare, value, printed] : {
             Case{"coin", "coin", "", ",", "1", "coin,1"},
             {"item:3,2", "item", "3", ",", "2", "item:3,2"},
             {"lv>=5", "lv", "", ">=", "5", "lv>=5"},
             {"lv<=5", "lv", "", "<=", "5", "lv<=5"},
             {"lv<5", "lv", "", "<", "5", "lv<5"},
             // "=" is not a comparison of the text form: the rule ends before it.
             {"lv=5", "lv", "", ",", "1", "lv,1"},
             // The rule is found anywhere; quotes and what follows it are left out.
             {"  \"star:2>10\" extra", "star", "2", ">", "10", "star:2>10"},
             // A ":" or a comparison with nothing after it is not part of the rule.
             {"lv>", "lv", "", ",", "1", "lv,1"},
             {"item:,4", "item", "", ",", "1", "item,1"},
             {"等级>3", "等级", "", ">", "3", "等级>3"},
         }) {
        // Without a usable comparison the rule falls back to "," and the value "1", as with
        // "coin". In "item:,4" no id follows the colon, so the rule ends at "item" and the ",4" is
        // lost, giving "item,1".
        const Condition rule(text);
        EXPECT_EQ(rule.property, property) << text;
        EXPECT_EQ(rule.extraId, extraId) << text;
        EXPECT_EQ(rule.compare, compare) << text;
        EXPECT_EQ(rule.value, value) << text;
        EXPECT_EQ(rule.ToString(), printed) << text;
        // The printed form must be stable: parsing it again and printing gives the same text, even
        // where the first text had quotes or extra words.
        EXPECT_EQ(Condition(rule.ToString()).ToString(), printed) << text;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(ConditionRulesTest, TextWithoutARuleWarnsAndGivesTheDefaults) {
    const Condition rule = Condition::ToCondition("%% >= !");
    EXPECT_TRUE(Logged(LogLevel::Warning, "%% >= ! can not to Condition"));
    // The default rule has "," as its property and "=" as its comparison, with id and value empty.
    // It therefore prints as ",=", the text expected further down.
    EXPECT_EQ(rule.property, ",");
    EXPECT_EQ(rule.extraId, "");
    EXPECT_EQ(rule.compare, "=");
    EXPECT_EQ(rule.value, "");

    // Drops the warning above, so the count at the end covers the empty texts alone.
    lines.clear();
    Condition parsed("lv>3");
    // Parsing over an existing rule replaces it even when nothing is found: no part of "lv>3" is
    // left.
    parsed.FromString("");
    EXPECT_EQ(parsed.ToString(), ",=");
    EXPECT_EQ(Condition("").ToString(), ",=");
    EXPECT_EQ(lines.size(), 1u) << "only FromString warns; an empty text to the constructor is no rule";
}

TEST_F(ConditionRulesTest, ConstructedRulesKeepTheValueAsTextAndReadItBack) {
    EXPECT_EQ(Condition("lv", ">", 10).ToString(), "lv>10");
    EXPECT_EQ(Condition("item", "3", ",", 2).ToString(), "item:3,2");
    // The float is stored in its short form, not as the longer digits of its nearest binary value.
    EXPECT_EQ(Condition("rate", "<", 0.35f).value, "0.35");
    EXPECT_EQ(Condition("name", "!=", "bob").value, "bob");

    struct Case {
        const char* value;
        int whole;
        float number;
    };
    // The whole text must be a number of the wanted kind. "2.5" gives the integer 0, not 2, and
    // "7x" gives 0, not 7. "99999999999" does not fit an int and also gives 0, though it still
    // reads as a float.
    for (auto [value, whole, number] : {Case{"12", 12, 12.f},
                                        {"-3", -3, -3.f},
                                        {"2.5", 0, 2.5f},
                                        {"abc", 0, 0.f},
                                        {"", 0, 0.f},
                                        {"99999999999", 0, 99999999999.f},
                                        {"7x", 0, 0.f}}) {
        const Condition rule("p", "=", value);
        EXPECT_EQ(rule.GetIntValue(), whole) << value;
        EXPECT_FLOAT_EQ(rule.GetFloatValue(), number) << value;
    }
    EXPECT_EQ(Condition("item:42,1").GetExtraId(), 42);
    EXPECT_EQ(Condition("item:abc,1").GetExtraId(), 0);
}

TEST_F(ConditionRulesTest, NumbersCompareByTheTableAndCommaMeansAtLeast) {
    struct Case {
        float a;
        const char* comparison;
        float b;
        bool result;
    };
    // In this table "," gives the result of ">=": 5 against 5 holds and 4 against 5 does not. "="
    // and "==" are the same test.
    for (auto [a, comparison, b, result] : {
             Case{5, ",", 5, true},
             {4, ",", 5, false},
             {6, ">=", 5, true},
             {5, ">", 5, false},
             {6, ">", 5, true},
             {4, "<", 5, true},
             {5, "<", 5, false},
             {5, "<=", 5, true},
             {6, "<=", 5, false},
             {5, "=", 5, true},
             {5, "==", 5, true},
             {4, "=", 5, false},
             {4, "!=", 5, true},
             {5, "!=", 5, false},
         })
        EXPECT_EQ(Condition::CompareValue(a, comparison, b), result) << a << comparison << b;

    // An unknown comparison of numbers is false even for equal values, and it is reported with the
    // comparison in front of the message.
    EXPECT_FALSE(Condition::CompareValue(5.f, "~", 5.f));
    EXPECT_TRUE(Logged(LogLevel::Warning, "~not find"));
}

TEST_F(ConditionRulesTest, TextsAreOnlyEqualOrDifferent) {
    struct Case {
        const char* a;
        const char* comparison;
        const char* b;
        bool result;
    };
    // No order is applied to texts. "," and ">=" hold just for equal texts, so "6" against "5" is
    // false, and "<=" is false even for "a" against "a".
    for (auto [a, comparison, b, result] : {
             Case{"5", ">=", "5", true},
             {"6", ">=", "5", false},
             {"x", ",", "x", true},
             {"x", "=", "x", true},
             {"x", "==", "X", false},
             {"x", "!=", "y", true},
             {"x", "!=", "x", false},
             {"a", "<", "b", false},
             {"b", ">", "a", false},
             {"a", "<=", "a", false},
             {"a", "~", "a", false},
         })
        EXPECT_EQ(Condition::CompareValue(std::string_view(a), comparison, b), result)
            << a << comparison << b;
    EXPECT_TRUE(Logged(LogLevel::Info, "比较两个字符串:5>=5"));
    EXPECT_FALSE(Logged(LogLevel::Warning, "~not find")) << "an unknown comparison of texts is quiet";
}

TEST_F(ConditionRulesTest, CheckCompareChoosesTextOrNumberAndNarrowsById) {
    const Condition atLeast5("score>=5");
    EXPECT_TRUE(atLeast5.CheckCompare("5"));
    // The argument's type decides the meaning: the text "6" is not equal to "5" and fails, while
    // the number 6 passes the same rule.
    EXPECT_FALSE(atLeast5.CheckCompare(std::string("6"))) << "text is compared as text";
    EXPECT_TRUE(atLeast5.CheckCompare(6));
    EXPECT_FALSE(Condition("score>=6").CheckCompare("6.0"));

    const Condition comma("gold,5");
    EXPECT_TRUE(comma.CheckCompare(6));
    EXPECT_TRUE(comma.CheckCompare(5.0));
    // The amount is not rounded: 4.9 stays below 5.
    EXPECT_FALSE(comma.CheckCompare(4.9f));
    EXPECT_TRUE(Condition("lv>abc").CheckCompare(1)) << "a value that is not a number counts as 0";

    const Condition item("item:3,2");
    // The id comes first and the amount second. Here "3" equals the rule's id and 2 reaches its 2,
    // so both halves hold; the calls below break one half at a time.
    EXPECT_TRUE(item.CheckCompare("3", 2));
    EXPECT_FALSE(item.CheckCompare("3", 1));
    EXPECT_FALSE(item.CheckCompare("03", 5)) << "the id must match exactly";
    EXPECT_FALSE(item.CheckCompare("", 5));
    EXPECT_TRUE(atLeast5.CheckCompare("", 9)) << "a rule without an id matches the empty id";
}

TEST_F(ConditionRulesTest, ListTextSplitsAtSemicolonsAndSkipsEmptyPieces) {
    struct Case {
        const char* text;
        int count;
        const char* printed;
    };
    for (auto [text, count, printed] : {
             Case{"a;;b;", 2, "a,1;b,1"},
             {"", 0, ""},
             {";;", 0, ""},
             {"\r\nlv>=5;item:3,2;coin\r\n", 3, "lv>=5;item:3,2;coin,1"},
             {"lv>3\r\n;gold,2", 2, "lv>3;gold,2"},
         }) {
        // Splitting comes before parsing. "a;;b;" gives the pieces "a", "", "b" and ""; the two
        // empty ones are dropped without a warning, and the rest print with their default ",1".
        // Line breaks around a piece do not reach the rule.
        const ConditionList list(text);
        EXPECT_EQ(list.Count(), count) << text;
        EXPECT_EQ(list.hasNoCondition(), count == 0) << text;
        EXPECT_EQ(list.ToString(), printed) << text;
    }
    EXPECT_TRUE(lines.empty());

    // A piece of blanks is not empty: it is parsed, reported, and gives a default rule.
    const ConditionList blank("lv>3; ");
    EXPECT_EQ(blank.ToString(), "lv>3;,=");
    // Two blanks stand before "can": the piece itself is one, and the message brings the other.
    EXPECT_TRUE(Logged(LogLevel::Warning, "  can not to Condition"));

    ConditionList replaced("a;b;c");
    replaced.FromString("d");
    EXPECT_EQ(replaced.ToString(), "d,1");
}

TEST_F(ConditionRulesTest, TotalValueIsTheSingleAmountOrTheNumberOfRules) {
    EXPECT_EQ(ConditionList("").GetConditionTotalValue(), 0);
    EXPECT_EQ(ConditionList("coin,5").GetConditionTotalValue(), 5);
    EXPECT_EQ(ConditionList("coin").GetConditionTotalValue(), 1);
    // With several rules the amounts are ignored: the result is 3, the number of rules, not 5 + 9
    // + 7.
    EXPECT_EQ(ConditionList("coin,5;lv>9;item:3,7").GetConditionTotalValue(), 3);
}

TEST_F(ConditionRulesTest, IndexOutsideTheListIsReportedAndChangesNothing) {
    ConditionList list("coin;lv>3");
    ASSERT_NE(list.At(1), nullptr);
    EXPECT_EQ(list.At(1)->ToString(), "lv>3");
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(list.At(2), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Noting in  CommandList At2"));
    // Calling through a const list covers the const use of At as well.
    EXPECT_EQ(std::as_const(list).At(-1), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Noting in  CommandList At-1"));
    EXPECT_EQ(ConditionList().At(0), nullptr);

    list.Set(0, Condition("gold,9"));
    // The list has two rules, so 0 and 1 are the valid indexes. Setting index 2 does not append,
    // and -1 does not count from the end.
    list.Set(2, Condition("x"));
    list.Set(-1, Condition("y"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Out Of Range At CommandList"));
    EXPECT_EQ(list.ToString(), "gold,9;lv>3");
}

TEST_F(ConditionRulesTest, PropertyQueriesSelectAndRemoveInOrder) {
    ConditionList list("coin,1;lv>3;coin,5");
    EXPECT_EQ(list.GetFirstProperty(), "coin");
    EXPECT_EQ(ConditionList().GetFirstProperty(), "");
    EXPECT_TRUE(list.HasPropertyInCondition("lv"));
    EXPECT_FALSE(list.HasPropertyInCondition("item"));

    // All three arrays are taken before the first is read. With one shared buffer behind them,
    // coins would by then hold the result of a later call.
    const std::vector<Condition> coins = list.ToArray("coin");
    const std::vector<Condition> all = list.ToArray();
    const std::vector<Condition> none = list.ToArray("item");
    ASSERT_EQ(coins.size(), 2u) << "an earlier array must not share the scratch list";
    EXPECT_EQ(coins[0].value, "1");
    EXPECT_EQ(coins[1].value, "5");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].property, "lv");
    EXPECT_TRUE(none.empty());

    list.Add(Condition("lv<9"));
    // Removes every rule of that property, not just the first: "coin,1;lv>3;coin,5;lv<9" becomes
    // "lv>3;lv<9", with the order kept.
    list.Remove("coin");
    EXPECT_EQ(list.ToString(), "lv>3;lv<9");
    list.Remove("missing");
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ConditionRulesTest, CompleteWhenEveryRuleHoldsTestedInOrderUntilOneFails) {
    const int level = 7;
    // The property is tested first because the comparison alone does not look at it: for "coin,3"
    // the level 7 would reach 3 and pass.
    const auto holds = [&](const Condition& rule) {
        return rule.property == "lv" && rule.CheckCompare(level);
    };
    EXPECT_TRUE(ConditionList("lv>5;lv<10").CheckComplete(holds));
    EXPECT_FALSE(ConditionList("lv>5;lv<7").CheckComplete(holds));
    EXPECT_FALSE(ConditionList("lv>5;coin,3").CheckComplete(holds));

    std::vector<std::string> asked;
    const auto record = [&](const Condition& rule) {
        asked.push_back(rule.ToString());
        return rule.property != "b";
    };
    // The answer for "b" is false, so the third rule is never put to the callback.
    EXPECT_FALSE(ConditionList("a;b;c").CheckComplete(record));
    EXPECT_EQ(asked, (std::vector<std::string>{"a,1", "b,1"}));

    // An empty list is complete without asking anything, so a missing callback does not matter
    // there. With a rule to test, no callback means not complete.
    EXPECT_TRUE(ConditionList().CheckComplete(nullptr));
    EXPECT_FALSE(ConditionList("a").CheckComplete(nullptr));
}

}  // namespace
