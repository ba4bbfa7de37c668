/*
 * Tests how the player's record is loaded, repaired, changed in play and written back, and how
 * saving goes on when the asset package changes under a running game. Most tests write a save as
 * JSON text, load it, and check the values in memory, the warnings in the log, or the text of the
 * file after another save. Tests of the dirty flag save first, because that clears it. Tests of
 * boosts and waiting times move a simulated clock, and the package tests run the game on a copy of
 * the package that they can damage.
 */
#include <fcntl.h>
#include <unistd.h>
#include <limits>

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Text.h"
#include "engine/app/Time.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/BasementData.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/tables/GameTables.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/idle/IdleBattleRole.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Target.h"

namespace Torvane::Game {
namespace {

using testing::HasSubstr;

class RecordTest : public Testing::GameTest {
protected:
    // Waits for the shared writer to finish before reading, so that the file holds the latest
    // save. The text is returned decrypted, which lets tests compare it with plain JSON.
    static std::string ReadSave() {
        Base::FileWriter::Shared().Finish();
        return CipherConfig::Load()->Decrypt(Base::ReadFile(PlayerInfoMgr::dataFilePath()).value());
    }
    // Moves relative to the present simulated time, so calls add up, and a negative number turns
    // the clock back.
    void MoveClock(double seconds) { m_App.GetSimulatedClock().SetLocalTime(Engine::Time::Now().AddSeconds(seconds)); }
};

constexpr int kPistol = Define::STARTER_WEAPON_ID;
constexpr int kSmg = 101020100;
// Not among the items that Items() writes, so a save that chooses it chooses a weapon the player
// doesn't own.
constexpr int kRailgun = 101080300;
constexpr int kRifle = 1010100, kVest = 1020100, kUniform = 1030100;  // Factory 0's own.

// Builds the entry of factory 0 with the four ids as given, fitting or not. Level 3 is a mark that
// the repair test looks for afterwards. Doubled braces are literal ones, as the text goes through
// Format.
std::string Factory(int base, int weapon, int clothes, int accessories) {
    return Format(R"({{"saveDatas":[{{"id":0,"weaponBaseId":{0},"weaponId":{1},"clothesId":{2},"accessoriesId":{3},)"
                  R"("lv":3,"stage":0}}]}})",
                  base, weapon, clothes, accessories);
}

// Puts one more entry after two owned weapons. The text needs to be a complete JSON object,
// because a comma is already written before it. Star 2 on the second weapon is checked again after
// the repair.
std::string Items(std::string_view extra) {
    return Format(R"({{"saveDatas":[{{"id":{0},"type":9}},{{"id":{1},"star":2,"type":9}},{2}]}})", kPistol, kSmg,
                  extra);
}

// A save whose ids in some places name things of another kind, and what one of those places holds once it is loaded.
struct MisplacedId {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    // The values are raw JSON text, so strings need their own quotes.
    std::map<std::string, std::string> changes;  // Values of keys of the save.
    // Called after the game has started, and returns the ids or flags to compare with the repaired
    // ones.
    std::function<std::vector<int>()> read;
    std::vector<int> repaired;
    // Used where an entry is left out of play but has to stay in the file. Cases that leave it out
    // ask nothing of the file.
    std::string stillSaved;  // Text that the file still holds once it is written again.
};

class MisplacedIdTest : public RecordTest, public testing::WithParamInterface<MisplacedId> {
protected:
    // An ordinary player's, who has unlocked the first factory, and then the changes.
    static std::string Save(const std::map<std::string, std::string>& changes) {
        // Each of these is a value the loader accepts, so the changes are what calls for a repair.
        // The numbers 77, 9 and 2 are looked for again after loading.
        std::map<std::string, std::string> keys = {{"strCoins", R"("77")"},
                                                   {"diamondCounts", "9"},
                                                   {"chooseWeapon1", std::to_string(kPistol)},
                                                   {"chooseWeapon2", std::to_string(kSmg)},
                                                   {"chooseFriend", "0"},
                                                   {"curTaskID", "2"},
                                                   {"propDatas", Items(Format(R"({{"id":{0},"type":7}})", kVest))},
                                                   {"basementDatas", Factory(kRifle, kRifle, kUniform, kVest)}};
        // A change replaces the whole value of its key and isn't merged into it. A case that
        // changes propDatas therefore builds the full list again through Items().
        for (const auto& [key, value] : changes) keys[key] = value;
        std::vector<std::string> members;
        for (const auto& [key, value] : keys) members.push_back(Format(R"("{0}":{1})", key, value));
        return "{" + Base::Join(members, ",") + "}";
    }
    // Tells the test which keys a case has altered, so that it doesn't expect their ordinary
    // values.
    bool Changes(const std::string& key) const { return GetParam().changes.contains(key); }
};

// Same order as the arguments of Factory(), so that a case's input and its result can be compared
// place by place.
std::vector<int> FactoryIds() {
    const auto& factory = *PlayerInfoMgr::data()->basementDatas.GetData(0);
    return {factory.weaponBaseId, factory.weaponId, factory.clothesId, factory.accessoriesId};
}
std::vector<int> Weapons() { return {PlayerInfoMgr::data()->chooseWeapon1, PlayerInfoMgr::data()->chooseWeapon2}; }
std::string Id(int id) { return std::to_string(id); }

// A wrong id in a factory falls back to the factory's own piece for that place, and the other
// three stay. A wrong first weapon becomes the pistol, and a wrong or repeated second weapon
// becomes -1. The two can meet: with the vest first and the pistol second, the first becomes the
// pistol, the second now repeats it, and the result is the pistol and -1.
const MisplacedId kMisplacedIds[] = {
    {"FactoryBaseIsAnAccessory",
     {{"basementDatas", Factory(kVest, kRifle, kUniform, kVest)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, kVest}},
    {"FactoryBaseIsAUniform",
     {{"basementDatas", Factory(kUniform, kRifle, kUniform, kVest)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, kVest}},
    {"FactoryBaseIsCoins",
     {{"basementDatas", Factory(0, kRifle, kUniform, kVest)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, kVest}},
    // Another factory's weapon is a character weapon too, and stays.
    {"FactoryBaseIsABattleWeapon",
     {{"basementDatas", Factory(kPistol, 2010100, kUniform, kVest)}},
     FactoryIds,
     {kRifle, 2010100, kUniform, kVest}},
    {"FactoryWeaponIsAUniform",
     {{"basementDatas", Factory(kRifle, kUniform, kUniform, kVest)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, kVest}},
    {"FactoryWeaponIsABattleWeapon",
     {{"basementDatas", Factory(kRifle, kSmg, kUniform, kVest)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, kVest}},
    {"FactoryClothesAreAWeapon",
     {{"basementDatas", Factory(kRifle, kRifle, kRifle, 2020100)}},
     FactoryIds,
     {kRifle, kRifle, kUniform, 2020100}},
    {"FactoryAccessoryIsAUniform",
     {{"basementDatas", Factory(kRifle, kRifle, 2030100, kUniform)}},
     FactoryIds,
     {kRifle, kRifle, 2030100, kVest}},
    {"FirstWeaponIsAnAccessory", {{"chooseWeapon1", Id(kVest)}}, Weapons, {kPistol, kSmg}},
    {"FirstWeaponIsNotOwned", {{"chooseWeapon1", Id(kRailgun)}}, Weapons, {kPistol, kSmg}},
    {"FirstWeaponIsAnAccessoryAndTheSecondThePistol",
     {{"chooseWeapon1", Id(kVest)}, {"chooseWeapon2", Id(kPistol)}},
     Weapons,
     {kPistol, -1}},
    {"SecondWeaponIsAFactorysWeapon", {{"chooseWeapon2", Id(kRifle)}}, Weapons, {kPistol, -1}},
    {"SecondWeaponIsNotOwned", {{"chooseWeapon2", Id(kRailgun)}}, Weapons, {kPistol, -1}},
    {"SecondWeaponIsTheFirst", {{"chooseWeapon2", Id(kPistol)}}, Weapons, {kPistol, -1}},
    {"FriendIsNoFactory",
     {{"chooseFriend", "99"}},
     [] { return std::vector{PlayerInfoMgr::data()->chooseFriend}; },
     {-1}},
    {"TaskIsBeforeTheFirst", {{"curTaskID", "-3"}}, [] { return std::vector{PlayerInfoMgr::data()->curTaskID}; }, {0}},
    {"ItemIsACurrency",
     {{"propDatas", Items(R"({"id":1,"count":4242})")}},
     [] { return std::vector<int>{PlayerInfoMgr::data()->propDatas.HaveProp(1)}; },
     {false},
     R"({"id":1,"count":4242)"},
    {"ItemHasAnotherItemsType",
     {{"propDatas", Items(Format(R"({{"id":{0},"type":9}})", kVest))}},
     [] { return std::vector{static_cast<int>(PlayerInfoMgr::data()->propDatas.GetData(kVest)->type)}; },
     {static_cast<int>(Define::PropType::RoleAccessories)}},
};

// Unrepaired, each of these stops the game at every start, or shows a soldier or a gun that isn't there.
TEST_P(MisplacedIdTest, IsRepairedWithAWarningAndTheRestOfTheSaveIsKept) {
    // The save is written before the game starts, so the repair happens on the way through an
    // ordinary start.
    WriteSave(Save(GetParam().changes));
    BootToHome();
    EXPECT_EQ(GetParam().read(), GetParam().repaired);
    EXPECT_TRUE(m_Log.Has("doesn't fit")) << "no warning";

    // From here on the checks look at values the case didn't touch, to show that one bad id
    // doesn't cost the player the rest.
    EXPECT_EQ(Record().GetCoins(), 77);
    EXPECT_EQ(Record().GetDiamond(), 9);
    EXPECT_EQ(Record().basementDatas.GetData(0)->lv, 3);
    EXPECT_EQ(Record().propDatas.GetData(kSmg)->star, 2);
    if (!Changes("curTaskID")) {
        EXPECT_EQ(Record().curTaskID, 2);
    }
    if (!Changes("chooseFriend")) {
        EXPECT_EQ(Record().chooseFriend, 0);
    }
    PlayerInfoMgr::Save();
    EXPECT_THAT(ReadSave(), HasSubstr(GetParam().stillSaved));

    // The factory's soldier joins the idle battle, and a battle has a gun for each chosen weapon.
    ASSERT_TRUE(StepUntil([] { return bool(Engine::Scenes::FindComponent<IdleBattleRole>()); }, 60));
    // Goes on into a battle, since ids that look right in the record could still fail when models
    // and guns are made from them.
    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
    Play("until GamingPanel\ngone LoadingPanel\nwait 2");
    // The second place in the weapon list has to be shown exactly when a second weapon is chosen.
    const bool hasSecond = Record().chooseWeapon2 != Define::INVALID_ID;
    EXPECT_EQ(Drive::Target("GamingPanel.m_LstWeapon[1]").FindShown() != nullptr, hasSecond);
    // A friend stands in the battle only if the record's choice leads to a factory. With the id 99
    // repaired to -1 there is none.
    EXPECT_EQ(bool(Engine::Scenes::FindComponent<FriendBase>()), Record().GetChooseFriend() != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Saves, MisplacedIdTest, testing::ValuesIn(kMisplacedIds),
                         [](const auto& info) { return info.param.name; });

// Players' files look like this, so no key may change its name, type or place.
TEST_F(RecordTest, EveryFieldOfASaveSurvivesLoadingAndSaving) {
    // The final comparison is of whole texts, so the keys here have to stand in the order in which
    // the record writes them, and each value has to be one that loading leaves alone.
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
    // Cuts the table just before the row that begins with 1, keeping the line break, so that row 0
    // remains. Loading adds an entry for each factory in the table, and with the full table the
    // saved text would have more entries than the text loaded. It has to happen after LoadTables
    // and before Load.
    TDBasementTable::Parse(Testing::ReadTable("Basement").substr(0, Testing::ReadTable("Basement").find("\n1\t") + 1));
    PlayerInfoMgr::Load();
    EXPECT_EQ(Record().GetCoins(), BigInteger("123456789012345678901234567890"));
    PlayerInfoMgr::Save();
    EXPECT_EQ(ReadSave(), json);
}

TEST_F(RecordTest, EntriesWithoutARowAreKeptButNeverPlayed) {
    // Mixes a null entry, ids that no table has, and a real factory with a level far above its
    // limit. The coins show that none of these makes the whole save fail.
    WriteSave(
        R"({"strCoins":"77","propDatas":{"saveDatas":[null,{"id":4242,"lv":9}]},)"
        R"("basementDatas":{"saveDatas":[{"id":50,"lv":3},{"id":1,"lv":99999}]},"gameStoreDatas":{"saveDatas":[{"id":60}]}})");
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 77);
    EXPECT_TRUE(Record().propDatas.saveDatas().empty());
    EXPECT_EQ(Record().basementDatas.GetData(50), nullptr);
    // Factories missing from the save are added from the table, and the unknown one isn't counted.
    EXPECT_EQ(std::ssize(Record().basementDatas.saveDatas()), TDBasementTable::count());
    EXPECT_EQ(Record().basementDatas.GetData(1)->lv, TDBasementTable::GetData(1)->maxLv());
    EXPECT_EQ(Record().basementDatas.GetData(1)->weaponId, TDBasementTable::GetData(1)->weaponId());
    // Resetting the store's list must not lose the entry kept aside for id 60, which is looked for
    // in the file below.
    Record().gameStoreDatas.ResetData();

    PlayerInfoMgr::Save();
    EXPECT_THAT(ReadSave(),
                testing::AllOf(HasSubstr(R"("id":4242)"), HasSubstr(R"("id":50)"), HasSubstr(R"("id":60)")));
}

// Reading takes as long again for each entry, so that the game still starts on a list that has grown this long.
TEST_F(RecordTest, AVeryLongListInASaveLoads) {
    constexpr int kEntries = 200'000;
    // With 200,000 entries the ids run up to 900,199,999, which still fits an int.
    constexpr int kUnknownIds = 900'000'000;
    std::string json = R"({"strCoins":"77","propDatas":{"saveDatas":[)";
    for (int i = 0; i < kEntries; ++i) json += R"({"id":)" + std::to_string(kUnknownIds + i) + R"(,"lv":3},)";
    // The one known item comes last, so it is found only if the whole list has been read.
    WriteSave(json + R"({"id":)" + std::to_string(Define::STARTER_WEAPON_ID) + R"(,"lv":2}]}})");
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 77);
    ASSERT_EQ(Record().propDatas.saveDatas().size(), 1u);
    EXPECT_EQ(Record().propDatas.GetData(Define::STARTER_WEAPON_ID)->lv, 2);

    PlayerInfoMgr::Save(true);
    const std::string saved = ReadSave();
    // Splitting gives one piece more than there are separators, so 200,001 pieces mean that each
    // unknown entry was written. The separator ends with a comma because a saved entry has further
    // keys after its level.
    EXPECT_EQ(Base::Split(saved, R"(,"lv":3,)").size(), kEntries + 1);
    EXPECT_THAT(saved, HasSubstr(R"({"id":)" + std::to_string(kUnknownIds + kEntries - 1) + ","));
}

TEST_F(RecordTest, NonsenseInASaveGivesPlayableValues) {
    // Each bad value is replaced by itself: negative amounts and unreadable numbers become 0, and
    // a level beyond the table becomes its last. The task, which is valid, has to come through
    // unchanged.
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

// No player comes near ten thousand digits, and a save of many more took minutes to read and seconds for each change.
TEST_F(RecordTest, AnAmountOfMoreDigitsThanTheRecordKeepsIsHeldAtItsLargestAndTheRestAreExact) {
    constexpr size_t kMost = 10'000;
    // The chosen first digit is followed by 0123456789 over and over, so digits(4, '7') gives
    // 7012. A first digit other than 0 makes the length of the text the true number of digits.
    const auto digits = [](size_t count, char first) {
        std::string text(1, first);
        while (text.size() < count) text += "0123456789";
        return text.substr(0, count);
    };
    const std::string longest = digits(kMost, '7');
    // Three sides of the limit: coins far above it, experience of exactly 10,000 digits behind
    // 500,000 zeros, and a negative amount one digit over it. Leading zeros don't count, so the
    // experience stays exact, and the negative amount is held at the largest one with its sign.
    WriteSave(Format(R"({{"strCoins":"{0}","strExp":"{1}","gameToken":"-{2}"}})", digits(1'000'000, '1'),
                     std::string(500'000, '0') + longest, digits(kMost + 1, '2')));
    LoadRecord();

    const BigInteger largest(std::string(kMost, '9'));
    EXPECT_EQ(Record().GetCoins(), largest);
    EXPECT_EQ(Record().strCoins, largest.ToString());
    EXPECT_EQ(Record().GetExp(), BigInteger(longest));
    EXPECT_EQ(Record().GetTokenCount(), -largest);
    EXPECT_TRUE(m_Log.Has("has 1000000 digits"));
    EXPECT_TRUE(m_Log.Has("has 10001 digits"));

    // From there play goes on exactly.
    EXPECT_TRUE(Record().AddCoin(1));
    // Adding 1 to 10,000 nines gives a 1 and 10,000 zeros, which is 10,001 digits. The limit
    // applies to what is read from a save and not to sums made in play.
    EXPECT_EQ(Record().strCoins, "1" + std::string(kMost, '0'));
    EXPECT_TRUE(Record().UseCoin(BigInteger(longest)));
    EXPECT_EQ(Record().GetCoins(), largest + 1 - BigInteger(longest));
    // Spending has brought the coins back to 10,000 digits by now, and the file has to hold all of
    // them.
    PlayerInfoMgr::Save();
    EXPECT_THAT(ReadSave(), HasSubstr(Format(R"("strCoins":"{0}")", Record().GetCoins())));
}

TEST_F(RecordTest, ALongTextThatIsNoNumberIsQuotedShortAndGivesTheStartingCoins) {
    // The x at the end makes a text of a million digits no number at all, so it isn't held at the
    // largest amount but replaced.
    WriteSave(Format(R"({{"strCoins":"{0}x"}})", std::string(1'000'000, '5')));
    LoadRecord();
    EXPECT_EQ(Record().GetCoins(), 1000);
    const auto lines = m_Log.GetLines(Base::Severity::Warning);
    const auto warning =
        std::ranges::find_if(lines, [](const auto& line) { return line.find("not a number") != line.npos; });
    ASSERT_NE(warning, lines.end());
    // The warning quotes only a piece of the text, which would otherwise put a million characters
    // in the log.
    EXPECT_LT(warning->size(), 200);
}

// A level at either end of int would overflow where the next level's values are worked out.
TEST_F(RecordTest, SavedItemLevelsAreHeldToTheTablesRange) {
    // The pistol gets the largest int as level and cap, the other weapon the smallest.
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    WriteSave(Format(R"({{"propDatas":{{"saveDatas":[{{"id":{0},"lv":{2},"maxLv":{2},"star":1}},)"
                     R"({{"id":{1},"lv":{3},"maxLv":{3},"star":1}}]}}}})",
                     kPistol, kSmg, kMost, kLeast));
    LoadRecord();
    for (const int id : {kPistol, kSmg}) {
        PropSaveData& item = *Record().propDatas.GetData(id);
        // The cap for the item's star, as the tables give it. The high values come down to it, and
        // the low ones come up to 1.
        const int tableMost = WeaponData(item).maxLevel();
        EXPECT_EQ(item.lv, id == kPistol ? tableMost : 1) << id;
        EXPECT_EQ(item.maxLv, id == kPistol ? tableMost : 1) << id;
        // Raising the level once more must not pass the cap, even for the item that already stands
        // on it.
        item.AddLv();
        EXPECT_LE(item.lv, tableMost);
    }
}

TEST_F(RecordTest, AChangeAnywhereMarksTheRecordAndARefusalDoesNot) {
    LoadRecord();
    // Saving clears the dirty flag, so a flag seen later comes from the calls that follow.
    PlayerInfoMgr::Save();
    // A new record has 1000 coins, so 1001 is one too many. The other calls are refused for an
    // amount of zero or below, or for more than the record holds.
    EXPECT_FALSE(Record().UseCoin(1001));
    EXPECT_FALSE(Record().AddCoin(-1));
    EXPECT_FALSE(Record().AddDiamond(0));
    EXPECT_FALSE(Record().UseSamina(31));
    EXPECT_FALSE(Record().UseClip(Define::PropType::ClipRoleWeapon, 1));
    EXPECT_FALSE(Record().GetIsDataDirty());
    // Changes an entry inside a list, and the flag on the record as a whole has to follow.
    Record().gameStoreDatas.saveDatas().front()->SetBoxRemainTime();
    EXPECT_TRUE(Record().GetIsDataDirty());
}

TEST_F(RecordTest, ExperienceGainsOneLevelAtATime) {
    LoadRecord();
    // Holds a reference to the list of what was heard, taken before the first change, so it grows
    // as levels are gained.
    const auto& levels = Heard(EventID::OnUpgradeHeroLv);
    // Level 1 needs 100, so 1000 gives level 2 and leaves 900, although that would be enough for
    // more.
    Record().AddExp(1000);
    EXPECT_EQ(Record().currentPlayerLevel, 2);
    EXPECT_EQ(Record().strExp, "900");
    // Adding nothing still looks at the amount left over, and 900 pays for the step to level 3.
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

    // With a in the first slot, putting a in the second would empty the first, so nothing changes.
    // Choosing b for the first moves a into the empty second, and choosing b for the second then
    // swaps them.
    Record().ChooseWeapon1(a);
    Record().ChooseWeapon2(a);
    EXPECT_EQ(slots(), std::pair(a, -1));
    Record().ChooseWeapon1(b);
    EXPECT_EQ(slots(), std::pair(b, a));
    Record().ChooseWeapon2(b);
    EXPECT_EQ(slots(), std::pair(a, b));
}

// Goes through choices for both slots, with the second slot empty and filled. A new weapon for the
// first slot pushes the old one into the second if that is empty, so a and -1 become c and a. If
// the second is filled, the old one simply leaves: a and b become c and b.
TEST_F(RecordTest, ChoosingASlotsOwnWeaponChangesNothingAndTheOtherSlotsSwapsThem) {
    LoadRecord();
    const auto weapons = TDPropBaseTable::GetPropByType(Define::PropType::Weapon);
    const int a = weapons[0]->iD(), b = weapons[1]->iD(), c = weapons[2]->iD();
    for (const int id : {a, b, c}) Record().propDatas.AddProp(id, 1, 1);
    using Slots = std::pair<int, int>;
    struct Choice {
        Slots before;
        int slot;
        int weapon;
        Slots after;
    };
    // Only the first entry names its type, which is enough for the type of the whole list to be
    // deduced.
    for (const auto& [before, slot, weapon, after] : {
             Choice{{a, -1}, 1, a, {a, -1}},
             {{a, b}, 1, a, {a, b}},
             {{a, b}, 1, b, {b, a}},
             {{a, -1}, 1, c, {c, a}},
             {{a, b}, 1, c, {c, b}},
             {{a, -1}, 2, a, {a, -1}},
             {{a, b}, 2, b, {a, b}},
             {{a, b}, 2, a, {b, a}},
             {{a, -1}, 2, c, {a, c}},
             {{a, b}, 2, c, {a, c}},
         }) {
        SCOPED_TRACE(testing::Message() << "slot " << slot << " of " << before.first << ", " << before.second
                                        << " takes " << weapon);
        // Sets the fields directly, so that the starting state doesn't depend on the methods under
        // test.
        std::tie(Record().chooseWeapon1, Record().chooseWeapon2) = before;
        // Clears the dirty flag, so that the check at the end sees only this choice. A choice that
        // changes nothing must leave it clear, or the record would count as changed without
        // reason.
        PlayerInfoMgr::Save();
        slot == 1 ? Record().ChooseWeapon1(weapon) : Record().ChooseWeapon2(weapon);
        EXPECT_EQ(std::pair(Record().chooseWeapon1, Record().chooseWeapon2), after);
        EXPECT_EQ(Record().GetIsDataDirty(), after != before);
    }
}

TEST_F(RecordTest, StarsCostClipsAndSetTheLevelCap) {
    LoadRecord();
    constexpr int kId = Define::STARTER_WEAPON_ID;
    ASSERT_TRUE(Record().propDatas.AddProp(kId, 3, 1));
    PropSaveData& weapon = *Record().propDatas.GetData(kId);
    // The value table's row is the weapon's id plus its star, so star 3 is found at kId + 3.
    EXPECT_EQ(weapon.maxLv, TDPropValueTable::GetData(kId + 3)->maxLv());
    // A weapon already owned isn't added a second time.
    EXPECT_FALSE(Record().propDatas.AddProp(kId, 3, 1));

    // Star 4 costs 200 clips: 199 are refused and kept, and two more make 201, of which 1 remains.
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
    // Each grant is worth 900 seconds and is added to the time still left, so two give 1800.
    Record().SetDoubleIncomeRemainTime();
    Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 1800);
    // 32 grants would come to 28,800 seconds, but the total is held at 21,600, which is six hours.
    for (int i = 0; i < 30; ++i) Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 21600);

    // About 6.3 billion seconds, more than a 32-bit int can hold. The boost has to be over, the
    // offline time is held at an hour, and a new grant counts from the new present, not from the
    // old end.
    MoveClock(200 * 365 * 86400.0);
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 0);
    EXPECT_EQ(Record().GetOfflineRewardsTime(), 3600);
    Record().SetDoubleIncomeRemainTime();
    EXPECT_EQ(Record().GetDoubleIncomeRemainTime(), 900);
}

TEST_F(RecordTest, TheFreeCoinsWaitAMinuteWhateverTheClockDoes) {
    LoadRecord();
    Record().CleanAdCoinCount();
    // The wait is 60 seconds, and 59 leaves room for the moment that passes between setting and
    // reading it.
    EXPECT_GE(Record().GetFreeCoinTime(), 59);
    MoveClock(30);
    EXPECT_GT(Record().GetFreeCoinTime(), 0);
    // 30 and 31 seconds make 61, just past the end of the wait.
    MoveClock(31);
    EXPECT_LE(Record().GetFreeCoinTime(), 0);

    Record().CleanAdCoinCount();
    // Counted plainly, a clock turned back three hours would leave three hours and a minute to
    // wait. A wait that long can't be genuine, so the coins are ready at once.
    MoveClock(-3 * 3600);
    EXPECT_LE(Record().GetFreeCoinTime(), 0);
}

// The bar stays full until the amount has drained, but only a full amount halves the build time.
TEST_F(RecordTest, TurboFactorFollowsTheAmountAndTheFullStateLastsUntilItHasDrained) {
    LoadRecord();
    BasementData factory(0);
    // The order of the steps matters, since isTurbo depends on what came before: 50 isn't full on
    // the way up from nothing, but is still full on the way down from 108. Amounts above 100 are
    // stored as they are, 250 for example, while one below zero is stored as 0.
    struct Step {
        float amount;
        float stored;
        float factor;
        bool isFull;
    };
    constexpr float kFull = 0.5f, kPart = 2.f / 3;
    // In this order, on one factory: up from nothing, down from full, and up again.
    const Step steps[] = {{0, 0, 1, false},
                          {0.01f, 0.01f, kPart, false},
                          {50, 50, kPart, false},
                          {99.99f, 99.99f, kPart, false},
                          {100, 100, kFull, true},
                          {108, 108, kFull, true},
                          {99.99f, 99.99f, kPart, true},
                          {50, 50, kPart, true},
                          {0.01f, 0.01f, kPart, true},
                          {0, 0, 1, false},
                          {50, 50, kPart, false},
                          {250, 250, kFull, true},
                          {-3, 0, 1, false},
                          {99, 99, kPart, false}};
    for (const Step& step : steps) {
        factory.SetTurbo(step.amount);
        EXPECT_EQ(factory.turbo(), step.stored) << step.amount;
        EXPECT_EQ(factory.turboValue, step.factor) << step.amount;
        EXPECT_EQ(factory.isTurbo, step.isFull) << step.amount;
    }
    // Ties the quotient to the written-out float, since the factor is compared exactly and without
    // a tolerance.
    EXPECT_EQ(kPart, 0.6666667f);
}

// What an update that is half copied, or a full disk, leaves of the package under a running game.
struct PackageChange {
    std::string name;
    // Receives the path of the copy and alters that file in place while the game has it open.
    std::function<void(const std::filesystem::path&)> make;
};

class ChangedPackageTest : public Testing::GameTest, public testing::WithParamInterface<PackageChange> {
protected:
    // The copy has to exist before the base class starts the game on it, so it is made while the
    // base's argument is worked out. No member exists yet at that point, which is why the helpers
    // are static.
    ChangedPackageTest() : GameTest(OnACopy()) {}

    static Engine::ApplicationOptions OnACopy() {
        std::filesystem::create_directories(Testing::TempFolder());
        // The test damages this copy, and the package in the build folder stays whole for the
        // other tests.
        std::filesystem::copy_file(Testing::BuildFolder() / "torvane.obb", Package());
        Engine::ApplicationOptions options = DefaultOptions();
        options.package = Package();
        return options;
    }
    static std::filesystem::path Package() { return Testing::TempFolder() / "torvane.obb"; }
};

const PackageChange kPackageChanges[] = {
    {"CutShort", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 1 << 20); }},
    // The same size, other bytes, as another build copied over it in place would leave.
    {"WrittenOver",
     [](const std::filesystem::path& file) {
         // The whole file is read into memory before anything is written, as the new bytes are
         // made from the old.
         std::string bytes = Base::ReadFile(file).value();
         // Inverting the bits makes each byte differ from what it was, so any page read again
         // later has changed.
         for (char& byte : bytes) byte = static_cast<char>(~byte);
         // Opened without truncating and written from offset 0, so the file keeps its size and
         // stays the same file that the running game has open. Replacing it under the same name
         // would leave the game reading the old one.
         const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_EQ(pwrite(descriptor, bytes.data(), bytes.size(), 0), std::ssize(bytes));
         close(descriptor);
     }},
};

// The pages of the package are dropped every frame and read again when needed, which a package cut short answered
// with SIGBUS; one written over gave other bytes, and the save, which read its cipher from the package each time,
// failed from then on.
TEST_P(ChangedPackageTest, EachAssetStillToBeReadFailsAndTheSaveGoesOn) {
    AllowError("");
    ExpectError("was changed while the game ran, so nothing more is read from it");
    // The game has to be running on the whole package before the change is made, as this is about
    // a change during play and not about a bad package at the start.
    BootToHome();
    GetParam().make(Package());
    // As a change of scene does: what nobody holds goes, and is read again when it is next needed.
    Engine::Assets::ReleaseUnused();
    // Asks for each listed asset by name, so that those just released have to be read from the
    // changed file. The results are dropped, since getting through without a crash is what counts.
    for (const std::string& name : Engine::Assets::List("")) Engine::Assets::Find(name);
    // Several frames pass, to show that drawing goes on with the assets that could not be read
    // again.
    for (int frame = 0; frame < 10; ++frame) m_App.Step(true);
    EXPECT_TRUE(m_Log.Has("the package was changed while the game ran"));

    ASSERT_TRUE(Record().AddCoin(BigInteger(1234)));
    // Suspending writes the save, and reading it back gives the coins just added. That needs the
    // cipher, so it must not depend on reading the package again.
    m_App.Suspend(1);
    const std::shared_ptr<GameData> saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetCoins(), Record().GetCoins());
}

INSTANTIATE_TEST_SUITE_P(, ChangedPackageTest, testing::ValuesIn(kPackageChanges),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Torvane::Game
