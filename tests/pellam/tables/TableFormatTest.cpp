/*
 * Checks how table texts become rows and how the game's tables are queried. A text has two rows
 * before the one with the column names, and data follows from the fourth line on. One group of
 * tests covers the format itself, with its line ends, faults, cell conversions and duplicates; the
 * other covers the lookups that single tables add. Tables are static, so a Parse replaces what an
 * earlier one left, and the cases here depend on that.
 */
#include "engine/app/App.h"
#include "pellam/tables/AdTables.h"
#include "pellam/tables/ConfigTables.h"
#include "pellam/tables/GuideTables.h"
#include "pellam/tables/I18Mgr.h"
#include "pellam/tables/TDConst.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TableFormatTest = Testing::EngineTest;

// A file with these tab-separated column names. The type row is blank, since no table heeds it.
std::string File(const std::string& columns, const std::string& rows) {
    // One tab per tab in the names, so three columns give two tabs and all rows before the data
    // have the same width.
    const std::string blank = std::string(std::ranges::count(columns, '\t'), '\t') + "\n";
    return blank + blank + columns + "\n" + rows;
}

template <class Rows>
auto Keys(const Rows& rows) {
    // The call inside decltype is never run, so an empty list is fine. decay_t drops const and
    // references, so the keys are held as copies.
    std::vector<std::decay_t<decltype(rows[0]->key())>> keys;
    for (const auto& row : rows) keys.push_back(row->key());
    return keys;
}

// A row whose columns come from its own list and from that of a base, one of them an enum.
enum class Shade { None, Light, Dark };
// The one list is expanded into accessors, members and column entries, so the three can't drift
// apart.
#define TEST_BASE_COLUMNS(COLUMN) COLUMN(float, speed, Speed) COLUMN(Shade, shade, Shade)
class TestValues {
public:
    PELLAM_COLUMN_ACCESSORS(TEST_BASE_COLUMNS)

protected:
    PELLAM_COLUMN_MEMBERS(TEST_BASE_COLUMNS)
};
#define TEST_ROW_COLUMNS(COLUMN) COLUMN(int, id, Id) COLUMN(std::string, title, Title) COLUMN(bool, open, Open)
class TestRow : public TTableRow<TestRow>, public TestValues {
public:
    static constexpr TableSpec kTable{.rowName = "TestRow", .fileName = "test_row"};
    // The base's entries follow the row's own, so the reader also fills the inherited values. The
    // order here need not be that of the file.
    static TableColumns Columns() {
        return {PELLAM_COLUMN_ENTRIES(TEST_ROW_COLUMNS) PELLAM_COLUMN_ENTRIES(TEST_BASE_COLUMNS)};
    }
    PELLAM_COLUMN_ACCESSORS(TEST_ROW_COLUMNS)
    int key() const { return m_Id; }

private:
    PELLAM_COLUMN_MEMBERS(TEST_ROW_COLUMNS)
};

TEST_F(TableFormatTest, AListedColumnIsReadByNameIntoTheRowOrItsBase) {
    TableContent<TestRow> content;
    // The columns are shuffled, and Extra, which the row doesn't know, is ignored. In the second
    // row the empty title and speed read as "" and 0.
    content.Read(File("Shade\tExtra\tTitle\tId\tSpeed\tOpen", "2\tx\tFirst\t7\t1.5\t1\n1\ty\t\t8\t\t0\n"));
    ASSERT_EQ(content.rows().size(), 2u);
    const TestRow& first = *content.Find(7);
    EXPECT_EQ(std::tuple(first.title(), first.speed(), first.shade(), first.open(), first.sourceLine()),
              std::tuple("First", 1.5f, Shade::Dark, true, 4));
    const TestRow& second = *content.Find(8);
    EXPECT_EQ(std::tuple(second.title(), second.speed(), second.shade(), second.open()),
              std::tuple("", 0.0f, Shade::Light, false));
}

TEST_F(TableFormatTest, OnlyALineFeedEndsARow) {
    // An empty text is a complete table without rows. The 2 without a line feed is no row. A byte
    // order mark and CRLF line ends are accepted, but a lone carriage return stays inside its
    // cell, so "1\r2" is no number and reads as 0. Of two columns with the same name the first
    // counts.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {}},
        {File("Id", ""), {}},
        {File("Id", "1\n2"), {1}},
        {"\xEF\xBB\xBF\r\nint\r\nId\r\n1\r\n2\r\n", {1, 2}},
        {File("Id", "1\r2\n"), {0}},
        {File("Unknown\tId\tTrailing", "x\t4\n"), {4}},
        {File("Id\tId", "5\t6\n"), {5}},
    };
    for (const auto& [text, ids] : cases) {
        TDGuideTable::Parse(text);
        EXPECT_EQ(Keys(TDGuideTable::dataList()), ids) << text;
        EXPECT_TRUE(TDGuideTable::isComplete());
    }
}

TEST_F(TableFormatTest, AFaultEndsTheParseAndKeepsTheRowsBeforeIt) {
    // In turn: no text at all, a text that ends before the column names, header rows of different
    // widths, and an empty line among the data, after which row 3 is no longer read.
    const std::pair<std::optional<std::string>, std::vector<int>> cases[] = {
        {std::nullopt, {}},
        {"Id\nint\n", {}},
        {"\t\nint\nId\tTrigger\n1\ta\n", {}},
        {File("Id\tTrigger", "1\ta\n2\tb\n\n3\tc\n"), {1, 2}},
    };
    for (const auto& [text, ids] : cases) {
        // Leaves a row with id 99 behind, so the check below also shows that a failed parse
        // doesn't keep the rows of the one before.
        TDGuideTable::Parse(File("Id", "99\n"));
        EXPECT_THROW(TDGuideTable::Parse(text), TableFormatError);
        EXPECT_EQ(Keys(TDGuideTable::dataList()), ids);
        EXPECT_FALSE(TDGuideTable::isComplete());
    }
}

TEST_F(TableFormatTest, TheCursorConvertsCellsWithoutFailing) {
    // Type names are matched by case, so "Int" is an unknown type while "int" is not.
    DataStreamReader reader("\t\t\t\nint\tfloat\tbool\tInt\na\tb\tc\td\n 42 \t1e2\tTRUE\t1,2\n42.0\t1,5\t-3\t\n");
    using enum DataStreamReader::FieldType;
    EXPECT_THAT(reader.fieldTypes(), ElementsAre(Int, Float, Bool, Unkown));
    const auto readRow = [&] {
        // The braces are needed: a braced list is evaluated from left to right, whereas the order
        // of arguments in parentheses is open and the cursor would read cells for the wrong types.
        const std::tuple row{reader.ReadInt(), reader.ReadFloat(), reader.ReadBool(), reader.ReadVector3()};
        // -1 means that the row is used up after its four cells.
        EXPECT_EQ(reader.MoreFieldOnRow(), -1);
        return row;
    };
    // Spaces around a number are dropped, exponents and any case of "true" are understood, and a
    // vector's missing third part is 0.
    EXPECT_EQ(readRow(), std::tuple(42, 100.0f, true, Engine::Vector3(1, 2, 0)));
    // "42.0" is no integer and "1,5" no float, so both read as 0; "-3" is false and the empty cell
    // a zero vector.
    EXPECT_EQ(readRow(), std::tuple(0, 0.0f, false, Engine::Vector3(0)));

    ExpectError("Field :e  removed In T");
    // A column that the code expects and the file lacks is an error. The file's own extra column d
    // is merely noted in the log.
    reader.CheckFieldMatch({{"a", 0}, {"b", 1}, {"c", 2}, {"e", 3}}, "T");
    EXPECT_TRUE(m_Log.Has("Found a new Field :d In T"));
}

TEST_F(TableFormatTest, ListsKeepEmptyPiecesAndKnowTheNullWords) {
    TxtReader reader;
    // Two header rows, the names in the second, so data row 1 is "3|4||5". Its empty piece reads
    // as 0 and keeps its place.
    reader.ParseData("skipped\nlist\n3|4||5\n-1\nNULL\n", 2, 1);
    EXPECT_THAT(reader.ReadIntArray(1, "list", '|'), ElementsAre(3, 4, 0, 5));
    // "-1", "NULL" and the place after the last text all give an empty list, not a list with one
    // piece.
    for (const int row : {2, 3, 4}) EXPECT_THAT(reader.ReadStringArray(row, "list", '|'), IsEmpty());
}

TEST_F(TableFormatTest, TheFirstDuplicateWinsAndMissesAreLoggedAsEachTableSays) {
    ExpectError("Invaild,  TDAdPlacementTable Id already exists A");
    TDAdPlacementTable::Parse(File("MaxWaitTime\tId", "1\tA\n2\tA\n"));
    EXPECT_EQ(TDAdPlacementTable::count(), 1);
    // The wait of 1 belongs to the first row with this key; the second row is reported and left
    // out.
    EXPECT_EQ(TDAdPlacementTable::GetData("A")->maxWaitTime(), 1);
    EXPECT_TRUE(m_Log.Has("Parse Success TDAdPlacement"));

    ExpectError("Can't find key 7 in TDGuideStep");
    // The terms are joined by ||, so all three lookups run only because each one finds nothing.
    // The first table logs an error, the second a plain line and the third stays silent.
    EXPECT_FALSE(TDGuideStepTable::GetData(7) || TDAdSceneConfigTable::GetData("X") ||
                 TDSocialAdapterTable::GetData("X"));
    EXPECT_TRUE(m_Log.Has("Can't find key X in TDAdSceneConfig"));
    EXPECT_FALSE(m_Log.Has("TDSocialAdapter"));
}

TEST_F(TableFormatTest, ConstantsAreIndexedByAnEnumeration) {
    enum class Const { Unset, Speed, Beyond };
    TDConstTable::Parse(File("Key\tValue", "Speed\t2.5\n"));
    // The position of a name is the value of its enumerator, so Speed, which is 1, leads to the
    // row "Speed". The third enumerator has no name here.
    TDConstTable::InitArrays(std::array<std::string_view, 2>{"Unset", "Speed"});
    EXPECT_EQ(TDConstTable::QueryFloat(Const::Speed), 2.5f);
    // The row exists but 2.5 is no integer, so the result is 0; the default of 9 is for a constant
    // that isn't found.
    EXPECT_EQ(TDConstTable::QueryInt(Const::Speed, 9), 0);
    EXPECT_EQ(TDConstTable::QueryString(Const::Unset, "default"), "default");
    ExpectError("Can't find key 2 in TDConst");
    EXPECT_EQ(TDConstTable::QueryInt(Const::Beyond, 9), 9);
}

TEST_F(TableFormatTest, AppsAreThoseOfThisPlatformWithTheirTranslatedProperties) {
    I18Mgr::S()->SetLang("fr");
    TDAppConfigTable::Parse(File("Id\tValue", std::string(Engine::App::GetIdentifier()) +
                                                  "\tAndroid\napple\tiOS\nother\tUniversal\n"
                                                  "other.name\tOther\nother.name_fr\tAutre\nother.desc\tFun\n"));
    // The running app and the universal one belong to this platform, the iOS one doesn't. The
    // extension list also leaves out the running app, so the random choice below has a single
    // candidate.
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2);
    EXPECT_FALSE(TDAppConfigTable::GetConfigHandler("apple"));
    ASSERT_EQ(TDAppConfigTable::GetExtensionConfigList().size(), 1);
    const auto other = TDAppConfigTable::GetRandomExtensionConfig().value();
    // The French name is preferred, the description has no French row and falls back to the plain
    // one, and the missing icon is an empty text.
    EXPECT_EQ(std::tuple(other.name(), other.desc(), other.icon()), std::tuple("Autre", "Fun", ""));

    TDAppConfigTable::Parse("");
    TDAppConfigTable::Reset();
    EXPECT_FALSE(TDAppConfigTable::GetRandomExtensionConfig());
}

TEST_F(TableFormatTest, RemoteValuesAndGuideStepsAreQueried) {
    TDRemoteConfigTable::Parse(File("Id\tValue", "times\t30#60##90\n"));
    // The empty piece between the two # signs becomes 0.
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("times"), ElementsAre(30, 60, 0, 90));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("absent", -99), -99);

    // The steps of guide 1 are not next to each other, so the first and last step must be found by
    // guide and not by position.
    TDGuideStepTable::Parse(File("Id\tGuideID", "101\t1\n201\t2\n102\t1\n"));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->id(), 101);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->id(), 102);
    EXPECT_FALSE(TDGuideStepTable::GetGuideFirstStep(3));
}

TEST_F(TableFormatTest, AdUnitsAreFoundByNetworkAndAnImpossibleBirthdayEndsTheParse) {
    // The year and month alone count as no birthday and the parse goes on, but a month of 13
    // throws. Row c, which holds it, is already in the list, while d is never reached.
    EXPECT_ANY_THROW(TDAdConfigTable::Parse(
        File("Id\tAdPlatform\tAdType\tBirthday",
             "a\t Net\t1\t2000_1_15\nb\tNET\t2\t2000_1\nc\tother\t2\t2000_13_1\nd\tnet\t2\t\n")));
    EXPECT_THAT(Keys(TDAdConfigTable::dataList()), ElementsAre("a", "b", "c"));
    // Spaces and case are ignored both in the file and in the question, so " Net" and "NET" belong
    // together.
    EXPECT_THAT(Keys(TDAdConfigTable::GetAdDataByPlatform("nEt ")), ElementsAre("a", "b"));
    EXPECT_THAT(Keys(TDAdConfigTable::GetAdDataByPlatformAndType("net", 2)), ElementsAre("b"));
    EXPECT_EQ(TDAdConfigTable::GetData("a")->GetBirthDayTime(), Base::DateTime(2000, 1, 15));
    EXPECT_FALSE(TDAdConfigTable::GetData("b")->isBirthDayConfiged());

    // Replaces the parsed rows altogether. Of the two unit ids the Android one is taken, and the
    // platform's name is stored in lower case.
    TDAdConfigTable::RefreshDataList(std::array{AdsUnitConfig{"x", 1, "Reward0", "NET", 5, "android", "ios"}});
    ASSERT_EQ(TDAdConfigTable::count(), 1);
    const auto unit = TDAdConfigTable::GetAdDataByInterface("Reward0").at(0);
    EXPECT_EQ(unit->adPlatform() + " " + unit->unitID(), "net android");
}

}  // namespace
}  // namespace Pellam
