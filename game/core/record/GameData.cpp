/*
 * Holds the player's saved progress and applies the rules for changing it: balances, levels,
 * timers, chosen weapons and tasks. Big amounts live twice, as a number for arithmetic and as the
 * text that is saved, and the three-argument Store writes both. After loading, OnDataLoadFinish
 * must run before the numbers are used, because it reads them from the texts, repairs the other
 * fields and joins the item, factory and store lists to their tables. Changes mark the record
 * dirty, mostly through Store, and several also send an event for listeners.
 */
#include "game/core/record/GameData.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/Moment.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPropBase.h"
#include "game/tables/TDTask.h"
#include "pellam/kernel/CustomExtensions.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {
namespace {

constexpr int kStartCoins = 1000;
constexpr int kLeastFreeCoinCount = 480;
constexpr int kMostFreeCoinCount = 600;
constexpr int kFreeCoinCooldown = 60;
constexpr int kMapBattleCooldown = 180;
constexpr int kDoubleSpeedTime = 10 * 60;
constexpr int kDoubleIncomeTime = 15 * 60;
constexpr int kMostDoubleIncomeTime = 6 * 60 * 60;
// Cash is saved as a whole number of thousandths, so 1.25 is held as 1250.
constexpr float kCashScale = 1000;

// A double holds the sum of any two ints exactly, so 2147483647 + 1 does not overflow before ToInt
// narrows it.
int SaturatedSum(int a, int b) { return Base::ToInt(static_cast<double>(a) + b); }

// No amount in play comes near this many digits: the largest rewards of the last day have about fifteen. Reading and
// writing the text cost the square of its length, and it is written at every change: a million digits took seconds
// each time. So a saved amount is held below this, as the counters are held in their range.
constexpr size_t kMostAmountDigits = 10'000;

// What a warning quotes of a saved text, which may be of any length.
std::string Quote(std::string_view text) {
    constexpr size_t kQuoted = 40;
    return text.size() <= kQuoted ? std::string(text)
                                  : Base::Format("{0}... ({1} characters)", text.substr(0, kQuoted), text.size());
}

// One unreadable amount is no reason to give up the rest of the record.
BigInteger ReadAmount(const std::string& text, int whenMissing) {
    if (text.empty()) return whenMissing;
    std::string_view digits = Base::TrimView(text);
    const bool isNegative = digits.starts_with('-');
    if (isNegative) digits.remove_prefix(1);
    // A lone "-" passes this test, because no character is left to fail it. It reaches the
    // constructor below, where a std::logic_error leads to `whenMissing`.
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        Log::w("The saved amount '{0}' is not a number", Quote(text));
        return whenMissing;
    }
    // Leading zeros don't count towards the limit. For "000" the search finds nothing and returns
    // npos, which the minimum brings down to 3, the whole length.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMostAmountDigits) {
        static const BigInteger largest(std::string(kMostAmountDigits, '9'));
        Log::w("The saved amount '{0}' has {1} digits, and is kept at the largest of {2}", Quote(text), digits.size(),
               kMostAmountDigits);
        return isNegative ? -largest : largest;
    }
    try {
        return BigInteger(text);
    } catch (const std::logic_error&) {
        Log::w("The saved amount '{0}' is not a number", Quote(text));
        return whenMissing;
    }
}

// The lower bound is applied last, so the day is at least 1 even with an empty table. With 30
// rows, 0 becomes 1 and 31 becomes 30.
int ClampDay(int day) { return std::max(std::min(day, TDLevelTable::count()), 1); }

// Gives false while the moment is ahead, and otherwise forgets it.
bool Expire(std::string& moment) {
    if (Moment::IsAhead(moment)) return false;
    moment.clear();
    return true;
}

}  // namespace

GameData::GameData() { SetDirtyRecorder(PlayerInfoMgr::dataDirtyRecorder()); }

// The BigInteger members are not written, only their texts. A new amount therefore needs a text
// field here and a line in ReadAmounts.
void GameData::Serialize(JsonArchive& json) {
    json.Field("notNewbie", notNewbie);
    json.Field("cash", cash);
    json.Field("gameToken", gameToken);
    json.Field("cardTicket", cardTicket);
    json.Field("lastPlayTimeString", lastPlayTimeString);
    json.Field("vibrateFlag", vibrateFlag);
    json.Field("currentIdleLevel", currentIdleLevel);
    json.Field("currentPlayerLevel", currentPlayerLevel);
    json.Field("strMaxExp", strMaxExp);
    json.Field("strExp", strExp);
    json.Field("strCoins", strCoins);
    json.Field("diamondCounts", diamondCounts);
    json.Field("staminaCounts", staminaCounts);
    json.Field("strLastRecoverStaminaTime", strLastRecoverStaminaTime);
    json.Field("weaponClip", weaponClip);
    json.Field("accessoriesClip", accessoriesClip);
    json.Field("clothesClip", clothesClip);
    json.Field("strNextMapLevelTime", strNextMapLevelTime);
    json.Field("freeCoinCount", freeCoinCount);
    json.Field("strNextFreeCoinTime", strNextFreeCoinTime);
    json.Field("chooseWeapon1", chooseWeapon1);
    json.Field("chooseWeapon2", chooseWeapon2);
    json.Field("chooseFriend", chooseFriend);
    json.Field("isLose", isLose);
    json.Field("propDatas", propDatas);
    json.Field("basementDatas", basementDatas);
    json.Field("gameStoreDatas", gameStoreDatas);
    json.Field("strOfflineRewardsTime", strOfflineRewardsTime);
    json.Field("strSpeedRemainTime", strSpeedRemainTime);
    json.Field("strDoubleIncomeRemainTime", strDoubleIncomeRemainTime);
    json.Field("activeAdNodeCount", activeAdNodeCount);
    json.Field("curTaskID", curTaskID);
}

// The type is deduced from the field alone, so a value of another type is converted to the field's
// type instead of making the deduction fail.
template <class T>
void GameData::Store(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    SetDataDirty();
}

void GameData::Store(BigInteger& amount, std::string& text, BigInteger value) {
    // The text is taken first, because the next line moves the value away.
    text = value.ToString();
    Store(amount, std::move(value));
}

void GameData::InitWithEmptyData() {
    Log::w("InitWithEmptyData");
    if (strMaxExp.empty()) CalculateMaxExp();
    // Amounts whose text is still empty get their starting values here: 1000 coins, no tokens and
    // no experience.
    ReadAmounts();
    cash = 0;
    SetOfflineRewardsTime();
    propDatas = {};
    basementDatas = {};
    gameStoreDatas = {};
}

void GameData::OnDataLoadFinish() {
    // The file may have been written under other tables, or by another hand.
    currentIdleLevel = ClampDay(currentIdleLevel);
    // The level is corrected before CalculateMaxExp derives the experience limit from it.
    currentPlayerLevel = std::max(currentPlayerLevel, 1);
    for (int* counter : {&diamondCounts, &staminaCounts, &weaponClip, &accessoriesClip, &clothesClip}) {
        *counter = std::max(*counter, 0);
    }
    ReadAmounts();
    // The limit is worked out again from the level, whatever the file says.
    CalculateMaxExp();
    propDatas.InitDatas();
    basementDatas.InitDatas();
    gameStoreDatas.InitDatas();
    // This has to follow the lists' InitDatas, because it asks them which weapons are owned and
    // which factories exist.
    CheckChoices();
    SetDataDirty();
}

void GameData::CheckChoices() {
    const auto isOwnedWeapon = [this](int id) {
        return propDatas.HaveProp(id) && TDPropBaseTable::FindOfType(id, Define::PropType::Weapon);
    };
    constexpr int kNone = Define::INVALID_ID;
    // An empty first slot is filled with the starter weapon once the items are ready.
    KeepSavedId(chooseWeapon1, chooseWeapon1 == kNone || isOwnedWeapon(chooseWeapon1), kNone, "the first weapon");
    // The first slot has been settled by now, so the two can be compared. If both hold the same
    // owned weapon, the first keeps it and the second is emptied.
    KeepSavedId(chooseWeapon2,
                chooseWeapon2 == kNone || (isOwnedWeapon(chooseWeapon2) && chooseWeapon2 != chooseWeapon1), kNone,
                "the second weapon");
    KeepSavedId(chooseFriend, chooseFriend == kNone || basementDatas.GetData(chooseFriend) != nullptr, kNone,
                "the friend");
    // An id past the last task means that all are done, and a task added later is the next.
    KeepSavedId(curTaskID, curTaskID >= 0, 0, "the task");
}

void GameData::ResetData() { InitWithEmptyData(); }

// Storing each amount again also rewrites its text, so an unreadable one is replaced by the value
// now in use. Coins and experience are held at 0 or more; tokens may be negative.
void GameData::ReadAmounts() {
    Store(m_GameToken, gameToken, ReadAmount(gameToken, 0));
    Store(m_GoldCount, strCoins, std::max<BigInteger>(ReadAmount(strCoins, kStartCoins), 0));
    Store(m_Exp, strExp, std::max<BigInteger>(ReadAmount(strExp, 0), 0));
}

bool GameData::AddCoin(const BigInteger& add) {
    // Adding 0 coins succeeds, whereas diamonds and stamina refuse an amount of 0.
    if (add < 0) return false;
    Store(m_GoldCount, strCoins, m_GoldCount + add);
    return true;
}

bool GameData::UseCoin(const BigInteger& sub) {
    // A price above the balance is refused whole, so the coins never fall below 0 here.
    if (sub < 0 || sub > m_GoldCount) return false;
    Store(m_GoldCount, strCoins, m_GoldCount - sub);
    return true;
}

bool GameData::AddDiamond(int add) {
    if (add <= 0) return false;
    Store(diamondCounts, SaturatedSum(diamondCounts, add));
    return true;
}

bool GameData::UseDiamond(int sub) {
    if (sub <= 0 || diamondCounts < sub) return false;
    Store(diamondCounts, diamondCounts - sub);
    return true;
}

int* GameData::FindClipCounter(Define::PropType type) {
    switch (type) {
        case Define::PropType::ClipRoleWeapon: return &weaponClip;
        case Define::PropType::ClipRoleAccessories: return &accessoriesClip;
        case Define::PropType::ClipRoleClothes: return &clothesClip;
        default: return nullptr;
    }
}

void GameData::AddClip(Define::PropType type, int add) {
    if (add < 0) return;
    if (int* counter = FindClipCounter(type)) *counter = SaturatedSum(*counter, add);
    SetDataDirty();
}

bool GameData::UseClip(Define::PropType type, int sub) {
    int* counter = FindClipCounter(type);
    // A type without a counter has nothing to run short of, so the call succeeds and changes no
    // balance.
    if (sub < 0 || (counter && *counter < sub)) return false;
    if (counter) *counter -= sub;
    SetDataDirty();
    Events::Send<PropCountEvent>();
    return true;
}

bool GameData::AddStamina(int add) {
    if (add <= 0) return false;
    Store(staminaCounts, SaturatedSum(staminaCounts, add));
    return true;
}

bool GameData::AddSaminaByTime(int add) {
    if (add <= 0) return false;
    // Recovery over time stops at the maximum but never takes away stamina already above it. If
    // the maximum were 30, adding 5 would turn 28 into 30 and leave 40 as it is.
    Store(staminaCounts, std::max(staminaCounts, std::min(SaturatedSum(staminaCounts, add), Define::MAX_SAMINA)));
    return true;
}

bool GameData::UseSamina(int sub) {
    if (sub <= 0 || staminaCounts < sub) return false;
    Store(staminaCounts, staminaCounts - sub);
    return true;
}

void GameData::ResetRecoverStrengthTime(int time) {
    // The stored moment is when the next point of recovery is due. `time` is the part of the
    // interval already served, so a larger value brings it nearer.
    Store(strLastRecoverStaminaTime, Moment::FromNow(Define::RECOVERY_SAMINA_TIME - time));
}

// A moment that cannot be read counts as no wait.
int GameData::GetRecoverSaminaTime() const { return Moment::SecondsUntil(strLastRecoverStaminaTime).value_or(0); }

bool GameData::CanGetOfflineRecoverSamina() { return Expire(strLastRecoverStaminaTime); }

void GameData::AddExp(const BigInteger& exp) {
    if (exp < 0) return;
    Store(m_Exp, strExp, m_Exp + exp);
    // One call raises the level at most once, and the rest is carried over: at 90 of 100, adding
    // 30 gives the next level with 20. The old limit must be subtracted before CalculateMaxExp
    // replaces it, and that in turn needs the new level.
    if (m_Exp >= m_MaxExp) {
        currentPlayerLevel = SaturatedSum(currentPlayerLevel, 1);
        Store(m_Exp, strExp, m_Exp - m_MaxExp);
        CalculateMaxExp();
        Events::Send(UpgradeHeroLvEvent{currentPlayerLevel});
    }
    Events::Send<PlayerExpEvent>();
}

void GameData::CalculateMaxExp() {
    Store(m_MaxExp, strMaxExp, ValueExtensions::NextPlayewrLevelExp(currentPlayerLevel));
}

void GameData::AddIdleLvl(int add) {
    // The day stays within the level table. The event is sent even when the limit leaves the day
    // unchanged.
    Store(currentIdleLevel, ClampDay(SaturatedSum(currentIdleLevel, add)));
    Events::Send(ClearanceDaysEvent{currentIdleLevel});
}

int GameData::CreateAdCoinCount() {
    // An amount within 480 to 600 is kept, so repeated calls give the same offer. Anything else,
    // such as the 0 that CleanAdCoinCount leaves, is drawn anew.
    if (freeCoinCount < kLeastFreeCoinCount || freeCoinCount > kMostFreeCoinCount) {
        Store(freeCoinCount, RandomHelper::Range(kLeastFreeCoinCount, kMostFreeCoinCount));
    }
    return freeCoinCount;
}

void GameData::CleanAdCoinCount() {
    // SetFreeCoinCD marks the record dirty, which covers this direct write too.
    freeCoinCount = 0;
    SetFreeCoinCD();
}

void GameData::SetFreeCoinCD() { Store(strNextFreeCoinTime, Moment::FromNow(kFreeCoinCooldown)); }

int GameData::GetFreeCoinTime() const {
    const int seconds = Moment::SecondsUntil(strNextFreeCoinTime).value_or(0);
    // The cooldown ends a minute after the offer is taken. An end further off than that was stamped before the clock
    // was put back, and would hold the offer for as long as the clock went back: the minute has been waited.
    return seconds > kFreeCoinCooldown ? 0 : seconds;
}

// Each call starts the ten minutes afresh; unlike double income, the time left is not added.
void GameData::SetDoubleSpeedRemainTime() { Store(strSpeedRemainTime, Moment::FromNow(kDoubleSpeedTime)); }

int GameData::GetDoubleSpeedRemainTime() const { return Moment::SecondsLeft(strSpeedRemainTime); }

void GameData::SetDoubleIncomeRemainTime() {
    // The new quarter of an hour is added to the time left, up to six hours: with 5 hours 50
    // minutes left, the result is 6 hours.
    const int seconds = std::min(SaturatedSum(GetDoubleIncomeRemainTime(), kDoubleIncomeTime), kMostDoubleIncomeTime);
    Store(strDoubleIncomeRemainTime, Moment::FromNow(seconds));
}

int GameData::GetDoubleIncomeRemainTime() const { return Moment::SecondsLeft(strDoubleIncomeRemainTime); }

void GameData::SetActiveNodeCount() { Store(activeAdNodeCount, SaturatedSum(activeAdNodeCount, 1)); }

void GameData::ResetNodeCount() { Store(activeAdNodeCount, 0); }

void GameData::UnlcokBasement(int id) {
    const auto factory = basementDatas.GetData(id);
    if (!factory) return Log::w("There is no factory {0} to unlock", id);
    // A locked factory is at level 0, and this brings it to 1. Calling it for an open factory
    // would raise that one a further level.
    factory->AddLv();
    ChooseFriend(id);
    // The items handed out are the ones in the factory's places, with the own weapon rather than
    // the one equipped.
    for (const int item : {factory->weaponBaseId, factory->clothesId, factory->accessoriesId}) {
        propDatas.AddProp(item, 1, 1);
    }
    Events::Send(UnlockGunFactoryEvent{id});
}

void GameData::ChooseFriend(int friendId) { Store(chooseFriend, friendId); }

// A weapon already in the first slot stays there; the new one only fills a gap.
void GameData::UnlockNewWeapon(int weaponId) { Store(chooseWeapon1, GetChooseWeapon1() ? chooseWeapon1 : weaponId); }

void GameData::ChooseWeapon1(int weaponId) {
    if (weaponId == chooseWeapon1) return;
    // The old first weapon moves to the second slot when the two trade places or the second is
    // empty. From 3 and 5, choosing 5 gives 5 and 3, while choosing 7 gives 7 and 5. From 3 and
    // none, choosing 7 gives 7 and 3.
    if (weaponId == chooseWeapon2 || chooseWeapon2 == Define::INVALID_ID) chooseWeapon2 = chooseWeapon1;
    Store(chooseWeapon1, weaponId);
}

void GameData::ChooseWeapon2(int weaponId) {
    if (weaponId == chooseWeapon2) return;
    if (weaponId == chooseWeapon1) {
        // Choosing the first slot's weapon swaps the two. With an empty second slot there is
        // nothing to swap in, and the first slot would be left empty, so nothing changes.
        if (!GetChooseWeapon2()) return;
        chooseWeapon1 = chooseWeapon2;
    }
    Store(chooseWeapon2, weaponId);
}

void GameData::ResetDailyParams() {
    if (CustomExtensions::CheckIsNewDay(Define::SIGN_DAY_KEY) <= 0) return;
    gameStoreDatas.ResetData();
    SetDataDirty();
}

void GameData::SetLastPlayTime(const std::string& time) {
    // The times are compared as numbers, with unreadable text counting as 0, so the stored time
    // only moves forward.
    if (Base::ParseInt64(time).value_or(0) > Base::ParseInt64(lastPlayTimeString).value_or(0)) {
        Store(lastPlayTimeString, time);
    }
}

bool GameData::SetCurTaskID() {
    // The id stops at the number of tasks, which stands for all done: with 20 tasks it goes from
    // 19 to 20, and the next call gives false.
    if (curTaskID >= TDTaskTable::count()) return false;
    Store(curTaskID, curTaskID + 1);
    return true;
}

void GameData::SetVibrateState(bool state) { Store(vibrateFlag, state); }

void GameData::CloseNewbie() { Store(notNewbie, true); }

void GameData::AddTokenCount(const BigInteger& count) {
    // The count may be negative, and unlike cash and card tickets the total has no limits.
    Store(m_GameToken, gameToken, m_GameToken + count);
    Events::Send<PropertyAddEvent>();
}

void GameData::AddCashCount(float count) {
    const int most = Base::RoundToInt(Define::SAFETY_CASH_COUNT * kCashScale);
    // A negative count takes cash away. The total is held between 0 and the safety limit, both in
    // thousandths.
    Store(cash, std::clamp(SaturatedSum(cash, Base::ToInt(count * kCashScale)), 0, most));
    Events::Send<PropertyAddEvent>();
}

void GameData::AddCardTicket(int count) {
    Store(cardTicket, std::clamp(SaturatedSum(cardTicket, count), 0, Define::SAFETY_CARD_COUNT));
    Events::Send<PropertyAddEvent>();
}

void GameData::SetMapBattleCD(bool isCD) {
    // An empty text means that no cooldown is running.
    Store(strNextMapLevelTime, isCD ? Moment::FromNow(kMapBattleCooldown) : "");
}

int GameData::GetGoMapBattleTime() const { return Moment::SecondsUntil(strNextMapLevelTime).value_or(0); }

bool GameData::CanGoMapBattle() { return Expire(strNextMapLevelTime); }

void GameData::SetOfflineRewardsTime() { Store(strOfflineRewardsTime, Moment::FromNow(0)); }

int GameData::GetOfflineRewardsTime() const {
    // A past moment gives negative seconds, so the sign is turned: 500 seconds after the stamp,
    // -500 becomes 500. The maximum with -MAX_OFFLINE_TIME caps the time counted, and an
    // unreadable stamp gives 0.
    return -std::max(Moment::SecondsUntil(strOfflineRewardsTime).value_or(0), -Define::MAX_OFFLINE_TIME);
}

}  // namespace Torvane::Game
