/*
 * Checks how CSV tables become typed records and how records are written back as CSV. Tables are
 * created by name in the static registry of CsvHelper and converted through the field descriptions
 * of the small structs below; failures are read from captured error lines and the engine's problem
 * list. In tables read as lists, row 0 names the columns and row 1 their types, so conversion
 * starts at row 2. Separator, tables and conversion hook are shared state that ends with the
 * engine.
 */
#include "utils/csv/csv_helper.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/scene_fixture.h"
#include "utils/csv/csv_enum.h"

namespace csv_helper_test {
// Given names by the macro below, so its cells are written as "A", "B" or "C"; Plain has none and
// travels as its number.
enum class Grade { A, B, C };
enum class Plain { Zero, One, Two };
}  // namespace csv_helper_test

// Used at global scope with a qualified name, which is why the test namespace is closed before it
// and opened again after. The names follow the order of the members.
KLUV_NAMED_ENUM(csv_helper_test::Grade, "A", "B", "C");

namespace csv_helper_test {

using namespace KluvUtils::EasyCSV;
using Json = nlohmann::ordered_json;

// The defaults are values no table here holds, so a field left unfilled can be told from one that
// was read.
struct Fruit {
    int id = -1;
    std::string name = "none";
    int weight = 3;  // no table has this column
    static void Describe(engine::TypeInfo<Fruit>& type) {
        type.Field("id", &Fruit::id).Field("name", &Fruit::name).Field("weight", &Fruit::weight);
    }
};

// Has one field for each kind of cell the conversion tests cover. g starts at C and not at member
// 0, so an unchanged value can be told from a fallback to A. other is of a kind the converter does
// not handle by itself.
struct Sample {
    int i = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    std::string s;
    bool b = false;
    Grade g = Grade::C;
    Plain p = Plain::Zero;
    std::vector<int> ia;
    std::vector<int64_t> la;
    std::vector<float> fa = {1.f};
    std::vector<double> da;
    std::vector<std::string> sa;
    std::optional<int> other;
    static void Describe(engine::TypeInfo<Sample>& type) {
        type.Field("i", &Sample::i).Field("l", &Sample::l).Field("f", &Sample::f).Field("d", &Sample::d);
        type.Field("s", &Sample::s).Field("b", &Sample::b).Field("g", &Sample::g).Field("p", &Sample::p);
        type.Field("ia", &Sample::ia)
            .Field("la", &Sample::la)
            .Field("fa", &Sample::fa)
            .Field("da", &Sample::da);
        type.Field("sa", &Sample::sa).Field("other", &Sample::other);
    }
};

struct Crate {
    int id = 0;
    std::string label;
    std::vector<int> counts;
    bool operator==(const Crate&) const = default;
    static void Describe(engine::TypeInfo<Crate>& type) {
        type.Field("id", &Crate::id).Field("label", &Crate::label).Field("counts", &Crate::counts);
    }
};

struct Tuning {
    int speed = 1;
    std::string label = "default";
    int untouched = 4;
    static void Describe(engine::TypeInfo<Tuning>& type) {
        type.Field("speed", &Tuning::speed)
            .Field("label", &Tuning::label)
            .Field("untouched", &Tuning::untouched);
    }
};

class CsvHelperTest : public engine::SceneTest {
protected:
    CsvHelperTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        CsvHelper::Init(',');
    }
    // The sink captures this fixture, and the base class is torn down after errors is gone, so the
    // sink is taken out here; a line logged during that teardown would otherwise go to a destroyed
    // vector.
    ~CsvHelperTest() override { engine::Log::SetSink({}); }

    bool Logged(std::initializer_list<std::string_view> parts) const {
        for (const std::string& line : errors) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    std::vector<std::string> errors;
};

TEST_F(CsvHelperTest, RowsBecomeRecordsByColumnNameSkippingRowsWithoutId) {
    CsvHelper::Create("CSVFruit", "id,name\nint,string\n7,Apple\n,Skipped\n8,Pear\n");
    const std::vector<Fruit> fruit = CsvHelper::ConvertToList<Fruit>("CSVFruit", 2);
    ASSERT_EQ(fruit.size(), 2u);
    EXPECT_EQ(fruit[0].id, 7);
    EXPECT_EQ(fruit[0].name, "Apple");
    EXPECT_EQ(fruit[0].weight, 3);
    EXPECT_EQ(fruit[1].name, "Pear");

    // A string picks the row by id and an integer by row number. An unknown id, a row out of range
    // or an unknown table gives a record with its defaults, and none of these is logged as an
    // error.
    EXPECT_EQ(CsvHelper::PaddingData<Fruit>("CSVFruit", "8").name, "Pear");
    EXPECT_EQ(CsvHelper::PaddingData<Fruit>("CSVFruit", "404").name, "none");
    EXPECT_EQ(CsvHelper::PaddingData<Fruit>("CSVFruit", 99).id, -1);
    EXPECT_EQ(CsvHelper::PaddingData<Fruit>("CSVFruit", -1).id, -1);
    EXPECT_EQ(CsvHelper::PaddingData<Fruit>("missing", 2).id, -1);
    EXPECT_TRUE(CsvHelper::ConvertToList<Fruit>("missing", 2).empty());
    EXPECT_TRUE(CsvHelper::ConvertToList<Fruit>("CSVFruit", 9).empty());
    EXPECT_TRUE(CsvHelper::ConvertToDictionary<Fruit>(nullptr, 2).empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CsvHelperTest, CellsConvertByTheFieldsType) {
    struct Case {
        std::string field, cell;
        bool converted;
        Json value;
    };
    // The last value is the field as JSON after the call. 2147483648 is one above the largest int
    // and 1e39 is beyond float, so both are refused. Number lists are more lenient: an empty or
    // unreadable element becomes 0 and the cell still counts as converted, as in "1,,3" giving 1,
    // 0, 3.
    const Case cases[] = {
        {"i", " -12 ", true, -12},
        {"i", "+5", true, 5},
        {"i", "12x", false, 0},
        {"i", "1.5", false, 0},
        {"i", "2147483648", false, 0},
        {"l", "5000000000", true, 5000000000},
        {"f", " -2.25 ", true, -2.25},
        {"f", "inf", false, 0.0},
        {"f", "1e39", false, 0.0},
        {"f", "1,5", false, 0.0},
        {"d", "1e300", true, 1e300},
        {"d", "nan", false, 0.0},
        {"s", " blanks stay ", true, " blanks stay "},
        {"b", "True", true, false},
        {"b", "1", true, true},
        {"b", "true", true, true},
        {"g", "b", true, "B"},
        {"g", "A", true, "A"},
        {"g", "2", true, "C"},
        {"g", "zzz", false, "A"},  // not a member: member 0, and reported
        {"g", "7", false, "C"},    // no member numbered 7: unchanged
        {"p", "2", true, 2},
        {"ia", "1,,3", true, {1, 0, 3}},
        {"ia", "x", true, {0}},
        {"la", "5000000000,-1", true, {5000000000, -1}},
        {"fa", "0.5,x", true, {0.5, 0.0}},
        {"da", "1e300", true, {1e300}},
        {"sa", "a,,b", true, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        Sample sample;
        std::string failure;
        EXPECT_EQ(CsvHelper::ConvertFieldValue(c.field, sample, c.cell, &failure), c.converted)
            << c.field << " " << c.cell;
        EXPECT_EQ(engine::ToJson(sample)[c.field], c.value) << c.field << " " << c.cell;
        EXPECT_EQ(failure.empty(), c.converted) << c.field << " " << c.cell;
    }
    Sample sample;
    EXPECT_FALSE(CsvHelper::ConvertFieldValue("nope", sample, "1"));
}

TEST_F(CsvHelperTest, BadCellIsLoggedWithTableRowAndColumnAndTheRestIsFilled) {
    const auto table = CsvHelper::Create("CSVFruit", "id,name\nint,string\n12x,Apple\n");
    const std::vector<Fruit> fruit = CsvHelper::ConvertToList<Fruit>(table.get(), 2);
    ASSERT_EQ(fruit.size(), 1u);
    EXPECT_EQ(fruit[0].id, -1);
    EXPECT_EQ(fruit[0].name, "Apple");
    EXPECT_TRUE(Logged({"Csv padding data error!", "id", "12x", "At CSVFruit, row:2"}));
    ASSERT_FALSE(engine::Problems::All().empty());
}

TEST_F(CsvHelperTest, UnknownFieldKindsGoToTheHookOrStayAsTheyAre) {
    CsvHelper::Create("samples", "id,other\nint,object\n1,42\n");
    EXPECT_FALSE(CsvHelper::PaddingData<Sample>("samples", 2).other.has_value());
    std::string seen;
    // The hook gets the record as a void pointer, so its cast must match the type being filled. It
    // also refers to the local seen, and so must not be called after this test's body.
    CsvHelper::onConvertFieldValue = [&](const engine::FieldInfo& field, void* record,
                                         std::string_view text) {
        seen = field.name;
        static_cast<Sample*>(record)->other = std::stoi(std::string(text));
    };
    EXPECT_EQ(CsvHelper::PaddingData<Sample>("samples", 2).other, 42);
    EXPECT_EQ(seen, "other");
}

TEST_F(CsvHelperTest, RegistryReplacesByNameAndEndsWithTheEngine) {
    EXPECT_FALSE(CsvHelper::Contains("t"));
    EXPECT_EQ(CsvHelper::Get("t"), nullptr);
    const auto first = CsvHelper::Create("t", "id\n1\n");
    const auto second = CsvHelper::Create("t", "id\n2\n");
    EXPECT_EQ(CsvHelper::Get("t"), second);
    EXPECT_EQ(first->Read(1, 0), "1");  // a caller holding the old table keeps a working table
    CsvHelper::Clear();
    EXPECT_FALSE(CsvHelper::Contains("t"));

    CsvHelper::Init(';');
    CsvHelper::Create("t", "id\n");
    CsvHelper::onConvertFieldValue = [](const engine::FieldInfo&, void*, std::string_view) {};
    // Ending the engine must undo all three settings made just above; the separator was set to ';'
    // so that its return to ',' can be seen.
    engine.reset();
    EXPECT_FALSE(CsvHelper::Contains("t"));
    EXPECT_FALSE(CsvHelper::onConvertFieldValue);
    EXPECT_EQ(CsvTable::Separator(), ',');
}

TEST_F(CsvHelperTest, DictionaryKeepsTheFirstRowOfARepeatedId) {
    CsvHelper::Create("CSVFruit", "id,name\nint,string\n7,Apple\n8,Pear\n7,Again\n");
    const auto fruit = CsvHelper::ConvertToDictionary<Fruit>("CSVFruit", 2);
    ASSERT_EQ(fruit.size(), 2u);
    // CsvTable::GetRowByID goes the other way: in a freshly parsed table a repeated id gives the
    // last row.
    EXPECT_EQ(fruit.at("7").name, "Apple");
    EXPECT_EQ(fruit.at("8").name, "Pear");
    EXPECT_FALSE(engine::Problems::All().empty());
}

TEST_F(CsvHelperTest, KeyValueTableFillsOneRecord) {
    CsvHelper::Create("settings", "id,value\nspeed,5\nlabel,fast\nuntouched,\n");
    Tuning tuning;
    tuning.untouched = 9;
    CsvHelper::ConvertToObject("settings", tuning, 2);
    EXPECT_EQ(tuning.speed, 5);
    EXPECT_EQ(tuning.label, "fast");
    // The empty cell leaves the 9 set before the call, so an object passed in is filled over and
    // not reset to its defaults.
    EXPECT_EQ(tuning.untouched, 9);
    EXPECT_EQ(CsvHelper::ConvertToObject<Tuning>("missing").speed, 1);

    const auto broken = CsvHelper::Create("broken", "id,value\nspeed,abc\nlabel,slow\n");
    const Tuning filled = CsvHelper::ConvertToObject<Tuning>(broken.get());
    EXPECT_EQ(filled.speed, 1);
    EXPECT_EQ(filled.label, "slow");
    EXPECT_TRUE(Logged({"Filed Error:speed param:abc"}));
    EXPECT_TRUE(Logged({"Csv padding data error!", "broken"}));
}

TEST_F(CsvHelperTest, ExportWritesNamesTypesAndValuesThatReadBack) {
    EXPECT_EQ(CsvHelper::ConvertToCsvString(std::vector<Crate>{}), "");
    const std::vector<Crate> crates = {{1, "plain", {1, 2}}, {2, "say \"hi\", twice", {}}, {3, "x", {-4}}};
    EXPECT_EQ(CsvHelper::ConvertToCsvString(std::vector<Crate>{crates[0]}),
              "id,label,counts\r\nint,string,int[]\r\n1,plain,\"1,2\"");
    // The last argument lists fields to leave out. With ';' as separator the list 1,2 needs no
    // quotes.
    EXPECT_EQ(CsvHelper::ConvertToCsvString(std::vector<Crate>{crates[0]}, ";", {"label"}),
              "id;counts\r\nint;int[]\r\n1;1,2");

    const std::string text = CsvHelper::ConvertToCsvString(crates);
    CsvHelper::Create("crates", text);
    EXPECT_EQ(CsvHelper::ConvertToList<Crate>("crates", 2), crates) << text;

    std::string reason;
    EXPECT_TRUE(CsvHelper::IsCsvStringValid<Crate>(text, reason));
    EXPECT_EQ(reason, "");
    // This text has all three columns but bare \n line breaks, and is refused with the message
    // that there is too little data; the exported text, with \r\n, passes.
    EXPECT_FALSE(CsvHelper::IsCsvStringValid<Crate>("id,label,counts\nint,string,int[]\n1,a,2", reason));
    EXPECT_EQ(reason, "数据数量不够");
    EXPECT_FALSE(CsvHelper::IsCsvStringValid<Crate>("id,counts\r\nint,int[]\r\n1,2", reason));
    EXPECT_EQ(reason, "缺少字段label");
}

TEST_F(CsvHelperTest, ExportTypeLineNamesEachFieldKind) {
    Sample sample;
    EXPECT_EQ(CsvHelper::ConvertToCsvStringLineFields(sample),
              "i,l,f,d,s,b,g,p,ia,la,fa,da,sa\r\n"
              "int,long,float,double,string,bool,enum,int,int[],long[],float[],double[],string[]");
    sample.other = 5;
    sample.f = 0.35f;
    sample.g = Grade::B;
    sample.sa = {"a", "b"};
    // Every named field has a cell, so the values stay under their names.
    EXPECT_EQ(CsvHelper::ConvertToCsvStringLineValue(sample), "0,0,0.35,0,,false,B,0,,,1,,\"a,b\",");
}

}  // namespace csv_helper_test
