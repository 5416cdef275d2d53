// Reading the word table, the section file and the list tables, malformed ones included.
#include <gtest/gtest.h>

#include <algorithm>

#include "i18n_test_support.h"

namespace KluvUtils::I18n {
namespace {

// Each test writes small table files, names them with Config and lets Start load them, so both
// must come before Start. Most checks then go through Stored, which looks in one language's own
// table and so sees a missing text that GetValue would cover with English. The later tests feed in
// damaged or unreadable files and check that start-up still completes and what ends up in the
// shared engine::Problems list. Tests that start several times call StopEngine after each round,
// so that every round loads its own files.
class I18nFilesTest : public I18nTest {
protected:
    /// The text of a key in one language's own table, or "<none>".
    std::string Stored(LanguageCode code, const std::string& key) {
        // Three outcomes stay apart here: no table for the language, a table without the key, and
        // a key whose text is empty. The last returns "", so an empty cell is not mistaken for a
        // missing one.
        const TextTable* table = I18N::Instance().Table(code);
        if (!table) return "<no table>";
        auto found = table->find(key);
        return found == table->end() ? "<none>" : found->second;
    }
};

TEST_F(I18nFilesTest, WordTableColumnsAreLanguagesFirstRowOfAKeyWins) {
    // The blank header cell and Klingon still take up a position, which puts DE at index 6 and
    // makes "Hallo" the seventh cell of its row. The row zh_empty has only six cells, so FR gets
    // an empty text while DE gets none. The quoted cells hold a comma and a line break that must
    // not split them.
    Write("i18n/Words.csv",
          "key,EN,ZH,,FR,Klingon,DE\r\n"
          "description row,is,not,read,at,all,x\r\n"
          "hello,Hello,你好,,Bonjour,Qapla,Hallo\r\n"
          "only_en,English only\r\n"
          "zh_empty,Yes,,,,\r\n"
          "hello,Second,第二,,,,Zweite\r\n"
          "quoted,\"a, b\",\"two\r\nlines\"\r\n");
    Config("i18n/Words");
    I18N& i18n = Start();
    // The list follows the order of the header columns and leaves out the blank one and Klingon.
    EXPECT_EQ(i18n.availableLangs(), (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::ZH,
                                                                LanguageCode::FR, LanguageCode::DE}));
    struct Case {
        LanguageCode code;
        const char* key;
        const char* stored;
    };
    for (auto [code, key, stored] : {
             // Only the first entry spells out Case. That fixes the element type of the list, and
             // the bare braces after it rely on it.
             Case{LanguageCode::EN, "hello", "Hello"},
             {LanguageCode::ZH, "hello", "你好"},
             {LanguageCode::DE, "hello", "Hallo"},  // read past the column that is no language
             {LanguageCode::FR, "hello", "Bonjour"},
             {LanguageCode::EN, "only_en", "English only"},
             {LanguageCode::ZH, "only_en", "<none>"},  // the row does not reach that column
             {LanguageCode::ZH, "zh_empty", ""},
             {LanguageCode::DE, "zh_empty", "<none>"},
             {LanguageCode::EN, "description row", "<none>"},
             {LanguageCode::EN, "quoted", "a, b"},
             {LanguageCode::ZH, "quoted", "two\r\nlines"},
             {LanguageCode::KO, "hello", "<none>"},  // every language has a table, even without a column
         })
        EXPECT_EQ(Stored(code, key), stored) << LanguageName(code) << " " << key;
    EXPECT_FALSE(engine::Problems::All().empty());  // the column named Klingon is reported
}

TEST_F(I18nFilesTest, SectionLinesStoreUnderTheCaretKeyAndReplaceEarlierTexts) {
    Write("i18n/Words.csv", "key,EN,ZH\n-\n^title,From the table,表\nplain,Plain,平\n");
    // A caret line sets the key for the lines below it, and each of those holds a code, a tab and
    // a text that ends at the next tab. For EN under ^title the text goes from "From the table" to
    // "Hello" and then to "Hi". Lines without a tab, without a code or with an unknown code change
    // nothing, and both kinds of line ending occur.
    Write("i18n/Sections.txt",
          "EN\tBefore any key\n"
          "^title\n"
          "EN\tHello\r\n"
          "ZH\t你好\r"
          "\n"
          "EN\tHi\tand what follows a second tab\n"
          "no tab here\n"
          "\tno code\n"
          "ZH\t\n"
          "XX\tnot a language\n"
          "^multi word key\n"
          "FR\tSalut\n");
    Config("i18n/Words", "i18n/Sections");
    Start();
    EXPECT_EQ(Stored(LanguageCode::EN, "^title"), "Hi");
    // The later ZH line has nothing after its tab, and such a line does not wipe out the text
    // stored before it.
    EXPECT_EQ(Stored(LanguageCode::ZH, "^title"), "你好");
    // Texts ahead of the first caret line are kept under the empty key.
    EXPECT_EQ(Stored(LanguageCode::EN, ""), "Before any key");
    EXPECT_EQ(Stored(LanguageCode::FR, "^multi word key"), "Salut");
    // The caret is part of the key, so the bare word finds nothing.
    EXPECT_EQ(Stored(LanguageCode::EN, "title"), "<none>");
    EXPECT_EQ(Stored(LanguageCode::ZH, "plain"), "平");
}

TEST_F(I18nFilesTest, ListTablesKeyTextsByTableIdOrKeyAndColumnName) {
    // This row fills only the English text of the key. The list table can still add the Chinese
    // one, which shows that a clash is settled per language and not per key.
    Write("i18n/Words.csv", "key,EN,ZH\n-\nCSVQuest.3.desc,From the word table\n");
    // Row 0 names the columns and row 1 gives their languages, so two columns may share the name
    // desc. The byte order mark in front of id must not become part of that name. Row 4 stops
    // before the ZH column, and row 5 runs past the last one.
    Write("i18n/CSVQuest.csv",
          "\xEF\xBB\xBFid,desc,desc,note\n"
          ",EN,ZH,\n"
          "3,Collect,收集,not read\n"
          "3,Again,再,\n"
          "4,Short\n"
          "5,Long,长,,extra,cells\n");
    // With a key column, a row can be reached by its id, by its key or by both: the apple row
    // answers to Fruit.1.name and Fruit.apple.name. Either cell may be blank, as in the pear and
    // plum rows.
    Write("i18n/Fruit.csv",
          "id,key,name,name\n"
          "x,,EN,ZH\n"
          "1,apple,Apple,苹果\n"
          ",pear,Pear,梨\n"
          "2,,Plum,李\n");
    // One table is named with its extension and one without, yet both give keys that begin with
    // the bare file name. The table that does not exist must not keep the others from loading.
    Config("i18n/Words", "", {"i18n/CSVQuest", "i18n/Fruit.csv", "i18n/NoSuchTable"});
    I18N& i18n = Start();
    struct Case {
        LanguageCode code;
        const char* key;
        const char* stored;
    };
    for (auto [code, key, stored] : {
             Case{LanguageCode::EN, "CSVQuest.3.desc", "From the word table"},  // never replaced
             {LanguageCode::ZH, "CSVQuest.3.desc", "收集"},                     // the first row of an id wins
             {LanguageCode::EN, "CSVQuest.4.desc", "Short"},
             {LanguageCode::ZH, "CSVQuest.4.desc", "<none>"},
             {LanguageCode::ZH, "CSVQuest.5.desc", "长"},
             {LanguageCode::EN, "CSVQuest.3.note", "<none>"},  // no language in row 1
             {LanguageCode::EN, "Fruit.1.name", "Apple"},
             {LanguageCode::EN, "Fruit.apple.name", "Apple"},
             {LanguageCode::ZH, "Fruit.pear.name", "梨"},
             {LanguageCode::ZH, "Fruit.2.name", "李"},
             {LanguageCode::EN, "Fruit.1.key", "<none>"},
         })
        EXPECT_EQ(Stored(code, key), stored) << LanguageName(code) << " " << key;
    // A text that is turned away because its key is taken leaves a log line with the full key.
    EXPECT_TRUE(Logged("CSVQuest.3.desc 重复添加"));
    i18n.setLanguage(LanguageCode::ZH);
    // Table, id and column are looked up as the joined key, here CSVQuest.3.desc.
    EXPECT_EQ(i18n.GetValue("CSVQuest", 3, "desc", "claim"), "收集");
    EXPECT_EQ(i18n.GetValue("Fruit", "apple", "name", "claim"), "苹果");
    EXPECT_EQ(i18n.GetValue("CSVQuest", 4, "desc", "claim"), "Short");  // English fallback
    EXPECT_EQ(i18n.GetValue("CSVQuest", 9, "desc", "claim"), "claim");
}

TEST_F(I18nFilesTest, MalformedFilesNeverStopTheStartUp) {
    // The entry with a zero byte passes its length, 25, because a string built from the bare
    // literal would end after "bin".
    const std::vector<std::string> bad = {
        "",
        "\"never closed,EN\nhello,Hi",
        "key,EN\n-\n\"unterminated,text\n",
        std::string("key,EN\n-\nbin\0ary,\xff\xfe\x80"
                    "text\n",
                    25),
        ",,,,\n,,,\n,,\n",
        "\r\r\r\n\n\n",
        "key,EN,\"ZH\n",
        "\xEF\xBB\xBF",
    };
    for (const std::string& text : bad) {
        // All three readers get the same text, so each kind of damage reaches each of them.
        Write("i18n/Words.csv", text);
        Write("i18n/Sections.txt", text);
        Write("i18n/List.csv", text);
        Config("i18n/Words", "i18n/Sections", {"i18n/List"});
        I18N& i18n = Start();
        EXPECT_TRUE(i18n.HasInited());
        EXPECT_EQ(i18n.GetValue("absent", "d"), "d");
        // The result of the lookup that follows is dropped on purpose: what counts is that
        // switching and looking up come to an end on such tables.
        i18n.setLanguage(LanguageCode::TH);
        (void)i18n.GetValue("hello");
        StopEngine();
    }
}

TEST_F(I18nFilesTest, AWordTableWithoutALanguageColumnIsReportedByName) {
    for (const char* text : {"", "true", "key,Klingon\n-\nhello,Qapla\n"}) {
        // Emptying the list first means a match below can only come from this round's file.
        engine::Problems::Clear();
        Write("i18n/Words.csv", text);
        Config("i18n/Words");
        Start();
        const std::vector<std::string>& problems = engine::Problems::All();
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [](const std::string& problem) {
                                    return problem.find("Words has no language column") != std::string::npos;
                                }))
            << "\"" << text << "\"";
        StopEngine();
    }
}

TEST_F(I18nFilesTest, ADamagedFileIsReportedByNameAndLineAndItsSoundRowsStay) {
    struct Case {
        std::string text;
        std::string report;
        std::string hello;  // the English text of "hello"
    };
    const Case cases[] = {
        {"key,EN,ZH\n-,-,-\nhello,Hi,你好\ncut,Cut\n",
         "Localisation file Words is damaged: line 4 has 2 cells where the first line has 3", "Hi"},
        {"key,EN\n-,-\nhello,Hi\nbye,\"Bye\nlater,Later\n",
         "Localisation file Words is damaged: a quote on line 4 is never closed, which joins the rest into "
         "one "
         "cell",
         "Hi"},
        {"key,EN\n", "Localisation file Words has no rows of texts", "<none>"},
    };
    for (const Case& c : cases) {
        engine::Problems::Clear();
        Write("i18n/Words.csv", c.text);
        Config("i18n/Words");
        Start();
        EXPECT_EQ(Stored(LanguageCode::EN, "hello"), c.hello) << c.text;
        const std::vector<std::string>& problems = engine::Problems::All();
        // The whole message has to match and to appear exactly once. Other problems may stand
        // beside it.
        EXPECT_EQ(std::count(problems.begin(), problems.end(), c.report), 1)
            << c.text << ::testing::PrintToString(problems);
        StopEngine();
    }
    // A file the settings name but that cannot be read is laid at the settings' door.
    engine::Problems::Clear();
    Config(std::string(200, 'y'), "", {"17"});
    Start();
    const std::vector<std::string>& problems = engine::Problems::All();
    // One report is for the word table and one for the list "17". The empty section file name
    // counts as not set and adds none.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    for (const std::string& problem : problems) {
        EXPECT_NE(problem.find("named in i18n/I18nConfig cannot be read"), std::string::npos) << problem;
        // The file name alone has 200 letters, so the limit keeps the rest of the message short.
        EXPECT_LT(problem.size(), 300u) << problem;
    }
}

}  // namespace
}  // namespace KluvUtils::I18n
