/*
 * Checks the cell table under the CSV helpers: parsing text into rows, reporting lines that do not
 * fit, writing text again, and looking up, searching and editing cells. A table parses its text on
 * construction with the separator in force at that moment, a static setting, so tests that change
 * it set it back. Rows and columns count from 0, and the lookup tests rest on the row order of the
 * fixture's table. Lookups that find nothing give -1 or an empty string.
 */
#include "utils/csv/csv_table.h"

#include <gtest/gtest.h>

namespace KluvUtils::EasyCSV {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTableTest, ParsesQuotesLineBreaksAndMalformedText) {
    struct Case {
        std::string text;
        Rows rows;
        LineBreak kind;
    };
    // The kind is that of the first line break met, inside quotes or not: the case with \r\n in a
    // quoted cell and \n at its end counts as CRLF. A line break at the very end adds no row, but
    // a blank line between two others gives a row with one empty cell.
    const Case cases[] = {
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, LineBreak::CRLF},
        {"\"x,y\"", {{"x,y"}}, LineBreak::None},
        {"\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}, LineBreak::LF},
        {"\"a\r\nb\",c\n", {{"a\r\nb", "c"}}, LineBreak::CRLF},
        // A quote in an unquoted cell opens a quoted stretch that runs on to the next quote.
        {"ab\"c", {{"abc"}}, LineBreak::None},
        {"ab\"c,d\n", {{"abc,d\n"}}, LineBreak::LF},
        {"x\"\"y,z\n", {{"xy", "z"}}, LineBreak::LF},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}, LineBreak::LF},
        {"a\rb", {{"a"}, {"b"}}, LineBreak::CR},
        {" a , b \n", {{" a ", " b "}}, LineBreak::LF},
        {"", {}, LineBreak::None},
        // A last line with a trailing separator keeps both its cells.
        {"x,", {{"x", ""}}, LineBreak::None},
        {"a,\"\"", {{"a", ""}}, LineBreak::None},
        // An unclosed quote swallows the rest of the text instead of failing.
        {"a,\"b\nc", {{"a", "b\nc"}}, LineBreak::LF},
        {"\xEF\xBB\xBFid,name\n", {{"id", "name"}}, LineBreak::LF},
        {"é,\"ü,ö\"\n", {{"é", "ü,ö"}}, LineBreak::LF},
    };
    for (const Case& c : cases) {
        CsvTable table("t", c.text);
        EXPECT_EQ(table.RawDataList(), c.rows) << c.text;
        EXPECT_EQ(table.LineBreakKind(), c.kind) << c.text;
    }
}

TEST(CsvTableTest, DamageNamesTheLinesThatDoNotFitTheFirstAndAnOpenQuote) {
    struct Case {
        std::string text;
        std::string damage;
    };
    const Case cases[] = {
        {"id,a,b\r\nint,int,int\r\n1,2,3\r\n", ""},
        // A quoted separator or line break is part of a cell; a blank line is no row of cells.
        {"id,a\n\"1,5\",x\n\n\"two\nlines\",y\n3,z\n", ""},
        {"", ""},
        {"id,a,b\n1,2\n3,4,5,6\n7,8,9",
         "line 2 has 2 cells where the first line has 3; line 3 has 4 cells where "
         "the first line has 3"},
        // Lines are counted in the text, those inside a quoted cell too; a cut last line is short.
        {"id,a\n\"x\ny\",1\n2", "line 4 has 1 cell where the first line has 2"},
        // A stray quote opens a stretch to the end: its row is short and the quote stays open.
        {"id,a,b\n1,b\"c,x\n2,d,e\n",
         "line 2 has 2 cells where the first line has 3; a quote on line 2 is never "
         "closed, which joins the rest into one cell"},
        {"a,b\n1,2,3\n4\n5\n6\n7\n",
         "line 2 has 3 cells where the first line has 2; line 3 has 1 cell where the first line has 2; line "
         "4 "
         "has 1 cell where the first line has 2; line 5 has 1 cell where the first line has 2; and 1 more"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvTable("t", c.text).Damage(), c.damage) << c.text;
    // Rows added later are held against the table's first line.
    CsvTable table("t", "a,b\n1,2\n");
    table.Append("3\n");
    EXPECT_EQ(table.Damage(), "line 1 has 1 cell where the first line has 2");
    EXPECT_EQ(table.RowCount(), 3);
}

TEST(CsvTableTest, WritesWithItsOwnLineBreakPaddedRowsAndQuotedCells) {
    struct Case {
        std::string text;
        LineBreak lineBreak;
        std::string written;
    };
    // LineBreak::None stands for the break found in the text, or CRLF if it has none. The last row
    // gets a break even when the text had none there, and a short row is filled up: "1" under
    // three columns becomes "1,,".
    const Case cases[] = {
        {"a,b\r\n1,2\r\n", LineBreak::None, "a,b\r\n1,2\r\n"},
        {"a,b\n1,2", LineBreak::None, "a,b\n1,2\n"},
        {"a\rb", LineBreak::None, "a\rb\r"},
        {"a,b", LineBreak::None, "a,b\r\n"},
        {"a,b\n1,2\n", LineBreak::CRLF, "a,b\r\n1,2\r\n"},
        {"a,b,c\n1\n", LineBreak::None, "a,b,c\n1,,\n"},
        {"\"x,y\",\"q\"\"q\",\"l\nl\"\n", LineBreak::None, "\"x,y\",\"q\"\"q\",\"l\nl\"\n"},
        {"", LineBreak::None, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvTable("t", c.text).GetData(c.lineBreak), c.written) << c.text;
}

TEST(CsvTableTest, WrittenTextReadsBackToTheSameCells) {
    CsvTable table("t", "");
    const Rows cells = {
        {"plain", "with,comma", "say \"hi\""}, {"", "line\r\nbreak", "cr\ronly"}, {"\"", ",", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) table.Write(r, c, cells[r][c]);
    for (char separator : {',', ';'}) {
        const std::string text = table.GetData(LineBreak::LF, separator);
        // GetData takes the separator as an argument while parsing reads the static one, so both
        // must agree. It is put back before the check so that no later table is split by it.
        CsvTable::Init(separator);
        CsvTable copy("copy", text);
        CsvTable::Init(CsvTable::DEFAULT_SEPARATOR);
        EXPECT_EQ(copy.RawDataList(), cells) << text;
    }
}

TEST(CsvTableTest, SeparatorIsTakenByEveryLaterParse) {
    CsvTable::Init(';');
    CsvTable semicolons("t", "a;b,c\n");
    CsvTable::Init(CsvTable::DEFAULT_SEPARATOR);
    CsvTable commas("t", "a;b,c\n");
    // Read after the separator was set back, the first table still shows the ';' split: its cells
    // were fixed when it was built.
    EXPECT_EQ(semicolons.RawDataList(), (Rows{{"a", "b,c"}}));
    EXPECT_EQ(commas.RawDataList(), (Rows{{"a;b", "c"}}));
}

// Below the names, row 3 alone has a fourth cell, and row 4 has an empty id.
class CsvTableIndexTest : public ::testing::Test {
protected:
    // Row 0 names the columns ("name" twice: the later one wins); ids "5" in rows 2 and 7.
    CsvTable table{"fruit",
                   "id,name,name,extra\n"
                   "int,string,string\n"
                   "5,apple,Apple\n"
                   "6,pear,Pear,x\n"
                   ",nameless\n"
                   "8,plum,Plum\n"
                   "9,kiwi,Kiwi\n"
                   "5,late,Late\n"};
};

TEST_F(CsvTableIndexTest, ReadsByPositionNameAndIdAndEmptyOutside) {
    EXPECT_EQ(table.GetRowByID("5"), 7);
    EXPECT_EQ(table.GetRowByID("6"), 3);
    EXPECT_EQ(table.GetRowByID("id"), 0);
    EXPECT_EQ(table.GetRowByID("missing"), -1);
    EXPECT_EQ(table.GetColumnByColumnName("name"), 2);
    EXPECT_EQ(table.GetColumnByColumnName(""), -1);
    EXPECT_EQ(table.Read("6", "name"), "Pear");
    EXPECT_EQ(table.Read("5", 1), "late");
    EXPECT_EQ(table.Read(3, "extra"), "x");
    struct Case {
        int row, column;
    };
    // These cells lie just outside or far off: row 2 has three cells, so column 3 is past its end,
    // and row 8 is one past the last.
    for (auto [row, column] : {Case{3, 9}, {2, 3}, {-1, 0}, {0, -1}, {8, 0}, {99, 99}})
        EXPECT_EQ(table.Read(row, column), "") << row << "," << column;
    EXPECT_EQ(table.Read(2, "missing"), "");
    EXPECT_EQ(table.Read("missing", "name"), "");

    CsvTable noIds("plain", "5,a\n", false, false);
    EXPECT_EQ(noIds.GetRowByID("5"), -1);
    EXPECT_EQ(noIds.GetColumnByColumnName("5"), -1);
    EXPECT_EQ(noIds.Read(0, 1), "a");
}

TEST_F(CsvTableIndexTest, FindValueSearchesFromTheStartCell) {
    EXPECT_EQ(table.FindValue("5"), CsvTableCoords(2, 0));
    // The start column holds for the first row alone: from (2, 1) the 5 at (2, 0) is passed over,
    // and the one at (7, 0) is found though its column is lower.
    EXPECT_EQ(table.FindValue("5", {2, 1}), CsvTableCoords(7, 0));
    EXPECT_EQ(table.FindValue("id", {-4, 0}), CsvTableCoords(0, 0));
    EXPECT_EQ(table.FindValue("5", {8, 0}), CsvTableCoords(-1, -1));
    EXPECT_EQ(table.FindValue("nowhere"), CsvTableCoords(-1, -1));
    EXPECT_EQ(CsvTable("empty", "").FindValue(""), CsvTableCoords(-1, -1));
}

TEST_F(CsvTableIndexTest, WriteGrowsOnlyForValuesAndKeepsIdsCurrent) {
    CsvTable small("small", "a\nb\nc\n");
    small.Write(5, 2, "v");
    EXPECT_EQ(small.RawDataList(), (Rows{{"a"}, {"b"}, {"c"}, {}, {}, {"", "", "v"}}));
    small.Write(9, 0, "");
    small.Write(-1, 0, "x");
    small.Write(0, -1, "x");
    EXPECT_EQ(small.RowCount(), 6);
    small.Write(5, 2, "");
    EXPECT_EQ(small.Read(5, 2), "");

    table.Write("6", "name", "Quince");
    EXPECT_EQ(table.Read(3, 2), "Quince");
    table.Write("missing", "name", "x");
    table.Write(3, "missing", "x");
    // This "x" is the one the table began with; finding it first, and nothing after it, shows that
    // neither write above stored anything.
    EXPECT_EQ(table.FindValue("x"), CsvTableCoords(3, 3));
    EXPECT_EQ(table.FindValue("x", {3, 4}), CsvTableCoords(-1, -1));
    EXPECT_EQ(table.RowCount(), 8);

    // Writing a row's cell indexes its id again: the row written last now holds the id.
    table.Write(2, 1, "APPLE");
    EXPECT_EQ(table.GetRowByID("5"), 2);
    // A new id replaces the old one, which falls back to the other row that still carries it.
    table.Write(2, 0, "50");
    EXPECT_EQ(table.GetRowByID("50"), 2);
    EXPECT_EQ(table.GetRowByID("5"), 7);
    table.Write(3, 0, "");
    EXPECT_EQ(table.GetRowByID("6"), -1);
}

TEST_F(CsvTableIndexTest, RemovalsAndInsertionsKeepIndexesOnTheirRowsAndColumns) {
    table.RemoveRow(2);
    EXPECT_EQ(table.GetRowByID("6"), 2);
    EXPECT_EQ(table.GetRowByID("5"), 6);
    table.RemoveRow(99);
    EXPECT_EQ(table.RowCount(), 7);

    table.InsertData(1, "1,one\n2,two\n");
    EXPECT_EQ(table.Read(1, 1), "one");
    // Two rows went in above it, so id 6 moves from row 2 to 4.
    EXPECT_EQ(table.GetRowByID("6"), 4);
    table.InsertData(-5, "first\n");
    EXPECT_EQ(table.Read(0, 0), "first");

    CsvTable named("n", "id,a,b,c\n1,x,y,z\n");
    named.RemoveColumn("a");
    EXPECT_EQ(named.GetColumnByColumnName("a"), -1);
    EXPECT_EQ(named.Read(1, "c"), "z");
    named.RemoveValue(1, "b");
    EXPECT_EQ(named.RawDataList()[1], (CsvTable::Row{"1", "z"}));
    named.RemoveValue(1, 7);
    // RemoveValue took one cell and let z slide left to column 1. Dropping column 0 then leaves z
    // as the first cell of row 1, which makes it the id of that row.
    named.RemoveColumn(0);
    EXPECT_EQ(named.GetRowByID("1"), -1);
    EXPECT_EQ(named.GetRowByID("z"), 1);
}

}  // namespace
}  // namespace KluvUtils::EasyCSV
