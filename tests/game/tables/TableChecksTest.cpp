/*
 * Alters one cell of a shipped table at a time and expects the table checks to report the rule
 * that this breaks. Check builds a folder with the altered table, runs the checks over it and
 * hands back their mistakes, while the cases name the cell and a part of the message. The last
 * test goes to the parser directly, with a small table of its own.
 */
#include "tools/pack/tables/TableChecks.h"

#include "base/File.h"
#include "game/tables/GameTables.h"
#include "tests/support/GameTest.h"
#include "tools/pack/Packer.h"

namespace Torvane::Game {
namespace {

using Testing::ReadTable;
using Testing::WithCell;

class TableChecksTest : public Testing::EngineTest {
protected:
    // Checks the shipped tables, with one of them replaced, against the shipped assets.
    static std::vector<std::string> Check(const std::string& name, const std::string& text) {
        const auto content = Testing::TempFolder() / "content";
        // The folder is used again by each call, and a table altered for an earlier case would add
        // its own mistakes to this one.
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        std::filesystem::copy(Testing::SourceFolder() / "content/config", content / "config");
        EXPECT_TRUE(Base::WriteFileSafely(content / TableHelper::GetTableFilePath(name), text));
        Pack::Packer packer(content, Testing::TempFolder() / "cache");
        Pack::CheckGameTables(packer);
        return packer.GetMistakes();
    }
};

TEST_F(TableChecksTest, BrokenRulesAreRefusedWithFileAndLine) {
    const struct {
        const char *table, *row, *column, *value, *mistake;
    } cases[] = {
        {"Level", "2", "FallCnt", "3,1;", "Level.txt:5: '' has a field that isn't an integer"},
        {"Level", "2", "FallCnt", "6,1", "Level.txt:5: a victory must give 1 to 5 rewards"},
        {"Level", "2", "FallPool", "9,0,1,1", "WeaponPool and WeaponStar need weight"},
        {"Level", "2", "FixedFall", "1010100,1,1", "FixedFall must give currencies or battle weapons"},
        {"Level", "2", "ShootBattleBossHp", "1e6", "hit points must be whole numbers"},
        {"Level", "2", "ID", "1", "Level.txt:5: an earlier row has this ID"},
        {"Level", "2", "ID", "200", "ids must run from 1"},
        {"Level", "3", "IsBoss", "0", "the tutorial needs a dragon"},
        {"PropBase", "101010100", "Quality", "2", "hundreds digit"},
        {"PropBase", "101010100", "Model", "nothing", "there is no template 'nothing'"},
        {"PropBase", "101010100", "AtkAnimName", "nothing", "needs a clip 'nothing'"},
        {"PropBase", "101010100", "Res", "icon_coin", "no sprite 'icon_coin' in the atlas"},
        {"PropBase", "3", "ID", "9", "the id 9"},
        {"PropValue", "101010105", "ID", "101010106", "no PropValue row for star 5"},
        {"PropValue", "101010102", "RelodNum", "1000", "must divide the resulting clip"},
        {"PropValue", "101010102", "MaxLv", "-9999", "must set MaxLv"},
        {"PropValue", "1020101", "Atk", "", "-9999 leaves it unset"},
        {"PlayerWeapon", "101010100", "IAS", "0,35", "IAS must be of type float"},
        {"PlayerWeapon", "101010100", "Ballistic", "0", "Ballistic must be at least 1"},
        {"Basement", "0", "UnlockPrice", "901", "at most 900"},
        {"Basement", "1", "WeaponId", "1010100", "belongs to another factory"},
        {"Enemy", "101", "IsBoss", "0", "a dragon needs both"},
        {"Enemy", "1", "AtkCd", "0.1", "AtkCd must exceed"},
        {"GameStore", "2", "ProductQuality", "1", "already a box of this quality"},
        {"GameStore", "1", "CDTime", "5", "needs CDTime 0"},
        {"GameStore", "1", "StarPR", "1,2,3", "StarPR must be pairs"},
        {"Task", "0", "Target", "100", "can never be done"},
        {"DataValue", "idle_price", "Value", "1.9", "between 1.05 and 1.85"},
    };
    // The unaltered table must pass first; otherwise a case could find its mistake in the shipped
    // data and prove nothing about the altered cell.
    EXPECT_THAT(Check("Level", ReadTable("Level")), testing::IsEmpty());
    for (const auto& [table, row, column, value, mistake] : cases) {
        // One altered cell can break several rules, so the expected mistake has to be among those
        // reported, not the sole one.
        EXPECT_THAT(Check(table, WithCell(ReadTable(table), row, column, value)),
                    testing::Contains(testing::HasSubstr(mistake)));
    }
}

TEST_F(TableChecksTest, ListCellsKeepTheirOrderAndStopTheParseWhenMalformed) {
    // The columns stand in an order of the test's own, with one that is ignored. Row 1 has a fifth
    // field that is dropped, and row 2 has two fields where four are needed, which stops the parse
    // before row 3.
    const std::string table =
        "\t\t\n\t\t\nFallPool\tNote\tID\n9,1,30000000000,4,extra;0,0,5,6\tignored\t1\n1,2\t\t2\n\t\t3\n";
    EXPECT_THROW(TDLevelTable::Parse(table), TableFormatError);
    // Rows 1 and 2 are counted: the malformed row was already added when its cell threw, and row 3
    // wasn't reached.
    EXPECT_EQ(TDLevelTable::count(), 2);
    const auto& pool = TDLevelTable::GetData(1)->fallPoolDic();
    ASSERT_EQ(pool.size(), 2u);
    // The third field, too large for 32 bits, must arrive whole.
    EXPECT_EQ(pool[0].count, BigInteger(30'000'000'000));
    EXPECT_EQ(pool[1].weight, 6);
}

}  // namespace
}  // namespace Torvane::Game
