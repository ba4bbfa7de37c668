#include "base/File.h"
#include "base/Text.h"
#include "engine/app/Time.h"
#include "game/core/record/BasementData.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using testing::HasSubstr;

class RecordTest : public Testing::GameTest {
protected:
    static std::string ReadSave() {
        return CipherConfig::Load()->Decrypt(Base::ReadFile(PlayerInfoMgr::dataFilePath()).value());
    }
    void MoveClock(double seconds) { m_App.GetSimulatedClock().SetLocalTime(Engine::Time::Now().AddSeconds(seconds)); }
};

// Players' files look like this, so no key may change its name, type or place.
TEST_F(RecordTest, EveryFieldOfASaveSurvivesLoadingAndSaving) {
    const std::string json =
        R"({"notNewbie":true,"cash":1,"gameToken":"2","cardTicket":3,"lastPlayTimeString":"4","vibrateFlag":false,)"
        R"("currentIdleLevel":5,"currentPlayerLevel":1,"strMaxExp":"100","strExp":"6",)"
        R"("strCoins":"123456789012345678901234567890","diamondCounts":7,"staminaCounts":8,)"
        R"("strLastRecoverStaminaTime":"2026-01-01 00:00:01","weaponClip":9,"accessoriesClip":10,"clothesClip":11,)"
        R"("strNextMapLevelTime":"2026-01-01 00:00:02","freeCoinCount":500,"strNextFreeCoinTime":"2026-01-01 00:00:03",)"
        R"("chooseWeapon1":101010100,"chooseWeapon2":-1,"chooseFriend":0,"isLose":true,"propDatas":{"saveDatas":[)"
        R"({"id":101010100,"count":1,"lv":12,"clip":13,"star":2,"type":9,"maxLv":14,"firstShow":true}]},)"
        R"("basementDatas":{"saveDatas":[{"id":0,"weaponBaseId":1010100,"weaponId":1010100,"clothesId":1030100,)"
        R"("accessoriesId":1020100,"lv":15,"stage":1}]},"gameStoreDatas":{"saveDatas":[)"
        R"({"id":1,"productQuality":1,"curItemAdNum":2,"boxRemainTime":"2026-01-01 00:00:04"}]},)"
        R"("strOfflineRewardsTime":"2026-01-01 00:00:05","strSpeedRemainTime":"2026-01-01 00:00:06",)"
        R"("strDoubleIncomeRemainTime":"2026-01-01 00:00:07","activeAdNodeCount":16,"curTaskID":17})";
    WriteSave(json);
    LoadTables();
    TDBasementTable::Parse(Testing::ReadTable("Basement").substr(0, Testing::ReadTable("Basement").find("\n1\t") + 1));
    PlayerInfoMgr::Load();
    EXPECT_EQ(Record().GetCoins(), BigInteger("123456789012345678901234567890"));
    PlayerInfoMgr::Save();
    EXPECT_EQ(ReadSave(), json);
}

TEST_F(RecordTest, EntriesWithoutARowAreKeptButNeverPlayed) {
    WriteSave(
        R"({"strCoins":"77","propDatas":{"saveDatas":[null,{"id":4242,"lv":9}]},)"
        R"("basementDatas":{"saveDatas":[{"id":50,"lv":3},{"id":1,"lv":99999}]},"gameStoreDatas":{"saveDatas":[{"id":60}]}})");
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 77);
    EXPECT_TRUE(Record().propDatas.saveDatas().empty());
    EXPECT_EQ(Record().basementDatas.GetData(50), nullptr);
    EXPECT_EQ(std::ssize(Record().basementDatas.saveDatas()), TDBasementTable::count());
    EXPECT_EQ(Record().basementDatas.GetData(1)->lv, TDBasementTable::GetData(1)->maxLv());
    EXPECT_EQ(Record().basementDatas.GetData(1)->weaponId, TDBasementTable::GetData(1)->weaponId());
    Record().gameStoreDatas.ResetData();

    PlayerInfoMgr::Save();
    EXPECT_THAT(ReadSave(),
                testing::AllOf(HasSubstr(R"("id":4242)"), HasSubstr(R"("id":50)"), HasSubstr(R"("id":60)")));
}

// Reading takes as long again for each entry, so that the game still starts on a list that has grown this long.
TEST_F(RecordTest, AVeryLongListInASaveLoads) {
    constexpr int kEntries = 200'000;
    constexpr int kUnknownIds = 900'000'000;
    std::string json = R"({"strCoins":"77","propDatas":{"saveDatas":[)";
    for (int i = 0; i < kEntries; ++i) json += R"({"id":)" + std::to_string(kUnknownIds + i) + R"(,"lv":3},)";
    WriteSave(json + R"({"id":)" + std::to_string(Define::STARTER_WEAPON_ID) + R"(,"lv":2}]}})");
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 77);
    ASSERT_EQ(Record().propDatas.saveDatas().size(), 1u);
    EXPECT_EQ(Record().propDatas.GetData(Define::STARTER_WEAPON_ID)->lv, 2);

    PlayerInfoMgr::Save(true);
    const std::string saved = ReadSave();
    EXPECT_EQ(Base::Split(saved, R"(,"lv":3,)").size(), kEntries + 1);
    EXPECT_THAT(saved, HasSubstr(R"({"id":)" + std::to_string(kUnknownIds + kEntries - 1) + ","));
}

TEST_F(RecordTest, NonsenseInASaveGivesPlayableValues) {
    WriteSave(R"({"strCoins":"-5","strExp":"lots","diamondCounts":-1,"currentIdleLevel":9999,"currentPlayerLevel":0,)"
              R"("strSpeedRemainTime":"soon","curTaskID":4})");
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 0);
    EXPECT_EQ(Record().GetExp(), 0);
    EXPECT_EQ(Record().GetDiamond(), 0);
    EXPECT_EQ(Record().currentIdleLevel, TDLevelTable::count());
    EXPECT_EQ(Record().GetMaxExp(), 100);
    EXPECT_EQ(Record().GetDoubleSpeedRemainTime(), 0);
    EXPECT_EQ(Record().curTaskID, 4);
}

TEST_F(RecordTest, AChangeAnywhereMarksTheRecordAndARefusalDoesNot) {
    LoadRecord();
    PlayerInfoMgr::Save();
    EXPECT_FALSE(Record().UseCoin(1001));
    EXPECT_FALSE(Record().AddCoin(-1));
    EXPECT_FALSE(Record().AddDiamond(0));
    EXPECT_FALSE(Record().UseSamina(31));
    EXPECT_FALSE(Record().UseClip(Define::PropType::ClipRoleWeapon, 1));
    EXPECT_FALSE(Record().GetIsDataDirty());
    Record().gameStoreDatas.saveDatas().front()->SetBoxRemainTime();
    EXPECT_TRUE(Record().GetIsDataDirty());
}

TEST_F(RecordTest, ExperienceGainsOneLevelAtATime) {
    LoadRecord();
    const auto& levels = Heard(EventID::OnUpgradeHeroLv);
    Record().AddExp(1000);
    EXPECT_EQ(Record().currentPlayerLevel, 2);
    EXPECT_EQ(Record().strExp, "900");
    Record().AddExp(0);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].Get<int>(0), 3);
}

TEST_F(RecordTest, WeaponSlotsSwapAndTheFirstIsNeverEmptied) {
    LoadRecord();
    const auto weapons = TDPropBaseTable::GetPropByType(Define::PropType::Weapon);
    const int a = weapons[0]->iD(), b = weapons[1]->iD();
    for (const int id : {a, b}) Record().propDatas.AddProp(id, 1, 1);
    const auto slots = [] { return std::pair(Record().chooseWeapon1, Record().chooseWeapon2); };

    Record().ChooseWeapon1(a);
    Record().ChooseWeapon2(a);
    EXPECT_EQ(slots(), std::pair(a, -1));
    Record().ChooseWeapon1(b);
    EXPECT_EQ(slots(), std::pair(b, a));
    Record().ChooseWeapon2(b);
    EXPECT_EQ(slots(), std::pair(a, b));
}

TEST_F(RecordTest, StarsCostClipsAndSetTheLevelCap) {
    LoadRecord();
    constexpr int kId = Define::STARTER_WEAPON_ID;
    ASSERT_TRUE(Record().propDatas.AddProp(kId, 3, 1));
    PropSaveData& weapon = *Record().propDatas.GetData(kId);
    EXPECT_EQ(weapon.maxLv, TDPropValueTable::GetData(kId + 3)->maxLv());
    EXPECT_FALSE(Record().propDatas.AddProp(kId, 3, 1));

    weapon.AddClip(199);
    EXPECT_FALSE(weapon.Advance());
    weapon.AddClip(2);
    EXPECT_TRUE(weapon.Advance());
    EXPECT_EQ(std::pair(weapon.star, weapon.clip), std::pair(4, 1));
    EXPECT_EQ(weapon.maxLv, TDPropValueTable::GetData(kId + 4)->maxLv());
}

TEST_F(RecordTest, BoostsFollowTheCalendar) {
    LoadRecord();
    Wait(0.5);
    Record().SetDoubleIncomeRemainTime();
    Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 1800);
    for (int i = 0; i < 30; ++i) Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 21600);

    MoveClock(200 * 365 * 86400.0);
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 0);
    EXPECT_EQ(Record().GetOfflineRewardsTime(), 3600);
    Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 900);
}

TEST_F(RecordTest, FullTurboLastsUntilItHasDrained) {
    LoadRecord();
    BasementData factory(0);
    for (const auto& [amount, factor] :
         {std::pair(50.f, 2.f / 3), {108.f, 0.5f}, {50.f, 0.5f}, {-1.f, 1.f}, {50.f, 2.f / 3}}) {
        factory.SetTurbo(amount);
        EXPECT_EQ(factory.turboValue, factor) << amount;
    }
}

}  // namespace
}  // namespace Torvane::Game
