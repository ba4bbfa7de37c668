/*
 * Works out prices, rewards, health and damage from a level and the balance table, without keeping
 * state. Most growth curves run through Hundredths, which reads a base from the table and raises
 * it to the level with Power. The result is 100 times too large on purpose, and the callers divide
 * by kHundred after multiplying, so that fractions survive in whole-number arithmetic. Experience
 * and enemy health for the idle battle include a random draw, so two calls with the same arguments
 * can differ.
 */
#include "game/core/economy/ValueExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Numeric.h"
#include "game/enums/Define.h"
#include "game/tables/TDDataValue.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game::ValueExtensions {
namespace {

using Base::Pow;
using Base::ToInt;
using Base::ToInt64;
namespace RandomHelper = Pellam::RandomHelper;

// Curves are worked out in hundredths, so that a whole number can carry two decimals.
constexpr int kHundred = 100;
constexpr int kSecondsPerKill = 3;

float Tuning(std::string_view key) {
    // A missing key throws instead of giving 0, which would quietly make prices or health vanish.
    if (const auto row = TDDataValueTable::GetData(key)) return row->value();
    throw std::runtime_error("The balance table has no " + std::string(key));
}

// About scale * base^exponent. It goes in steps of base^64, the most that a 64-bit integer holds of our bases.
BigInteger Power(float base, int exponent, float scale) {
    constexpr int kStep = 64;
    // Far beyond any player, but a damaged save could ask for a number that takes hours to work out.
    constexpr int kLargestExponent = 10'000;
    exponent = std::min(exponent, kLargestExponent);
    // Exponent 130 is split into 2 and two steps of 64, so this line works out base^2 * scale and
    // the loop multiplies by base^64 twice. The scale goes in once, before the cut to a whole
    // number: 1.5 with scale 100 is kept as 150, not 1.
    BigInteger result = ToInt64(Pow(base, static_cast<float>(exponent % kStep)) * scale);
    const BigInteger step = ToInt64(Pow(base, kStep));
    for (int i = 0; i < exponent / kStep; ++i) result *= step;
    return result;
}

BigInteger Hundredths(std::string_view baseKey, int exponent) { return Power(Tuning(baseKey), exponent, kHundred); }

}  // namespace

// The one curve that isn't divided by 100 afterwards: level 1 has exponent 0 and needs 100 points,
// and with a base of 1.5 level 2 needs 150.
BigInteger NextPlayewrLevelExp(int playerLv) { return Hundredths("player_exp", playerLv - 1); }

BigInteger UpgradePropPrice(int lv, const BigInteger& basePrice) {
    // Multiplies first: a base price of 25 and a curve of 150 give 3750 / 100 = 37. Dividing the
    // curve first would lose its decimals and give 25.
    return basePrice * Hundredths("weapon_price", lv) / kHundred;
}

int AdvancePropClipNum(int star) {
    constexpr int kClips[] = {10, 50, 200, 500};
    constexpr int kOutOfReach = 99'999'999;
    // Stars 1 to 4 ask for 10, 50, 200 and 500 clips; the last star, or one out of range, asks for
    // the unreachable number.
    return star >= 1 && star < Define::MAX_STAR ? kClips[star - 1] : kOutOfReach;
}

BigInteger IdleWeaponAtk(float baseAtk, float addAtk, int basementLv, int basementStage) {
    if (basementLv == 0) return ToInt64(baseAtk);
    const BigInteger stageFactor = Power(Tuning("idle_atk"), basementStage, 1);
    // Keeps one decimal until the end. A base of 2.5 with 0.5 a level at level 3 gives 35 tenths;
    // times a stage factor of 4 that is 140, so 14. Rounding before the factor would give 3 * 4 =
    // 12.
    const BigInteger tenths = ToInt64(baseAtk * 10 + static_cast<float>(basementLv - 1) * addAtk * 10);
    return tenths * stageFactor / 10;
}

BigInteger ShootBattlePlayerAtk(float baseAtk, float addAtk, int weaponLv) {
    // Stage 0 makes the stage factor 1, so only the weapon's level counts.
    return IdleWeaponAtk(baseAtk, addAtk, weaponLv, 0);
}

// ias is the time between two shots and must be above 0. At 0.4 there are 2.5 shots a second,
// carried as 250, so an attack of 7 gives 1750 / 100 = 17.
BigInteger WeaponDps(const BigInteger& atk, float ias) { return atk * ToInt64(1 / ias * kHundred) / kHundred; }

float IdleWeaponBuildTime(float baseTime, int basementStage) {
    // Each stage takes off a fixed time, but never below 1.
    return std::max(baseTime - Tuning("idle_build_time") * static_cast<float>(basementStage), 1.0f);
}

BigInteger IdleWeaponUpgradePrice(const BigInteger& basePrice, int basementLv, int id) {
    // The first factory's first levels have a flat price, which a new player can count on.
    constexpr int kLastFlatLevel = 9;
    constexpr int kFlatPrice = 100;
    if (id == 0 && basementLv <= kLastFlatLevel) return kFlatPrice;
    return basePrice * Hundredths("idle_price", basementLv) / kHundred;
}

BigInteger IdleBattleCoin(int idleLv, bool isBoss, bool isDouble) {
    BigInteger coins = Hundredths("idle_coin_1", idleLv);
    coins *= ToInt(Tuning("idle_coin_2"));
    // Read for ordinary enemies as well, so a missing row shows up in the first battle and not
    // only at a boss.
    const int bossFactor = ToInt(Tuning("idle_coin_boss"));
    if (isBoss) coins *= bossFactor;
    if (isDouble) coins *= 2;
    return coins / kHundred;
}

BigInteger IdleBattleExp(bool isBoss) {
    constexpr float kBossFactor = 10;
    const float least = Tuning("idle_exp_1");
    const float most = Tuning("idle_exp_2");
    // Each call draws anew, so a caller that both shows and grants the amount must keep the value.
    return ToInt((isBoss ? kBossFactor : 1) * RandomHelper::Range(least, most));
}

BigInteger IdleBattleEnemyHp(int idleLv, bool isBoss) {
    constexpr int kHpPerDay = 25;
    constexpr int kBossFactor = 6;
    BigInteger hp = Base::WrapMul(kHpPerDay, idleLv) * Hundredths("idle_hp_1", idleLv) / kHundred;
    const float scale = Tuning("idle_hp_2");
    const float spread = Tuning("idle_hp_3");
    // The factor lies between scale - spread and scale: 1.25 and 0.5 would give 0.75 to 1.25 of
    // the day's health.
    hp = hp * ToInt64((scale - spread * RandomHelper::Range(0.0f, 1.0f)) * kHundred) / kHundred;
    return isBoss ? kBossFactor * hp * Hundredths("idle_hp_boss", idleLv) / kHundred : hp;
}

BigInteger ShootBattleEnemyHp(int shootLv, bool isBoss) { return IdleBattleEnemyHp(shootLv, isBoss) / 2; }

BigInteger ShootBattleEnemyAtk(bool isBoss, int shootLv) {
    constexpr int kBossDamage = 5;
    // On day 1 no enemy does damage, not even a boss.
    if (shootLv == 1) return 0;
    return isBoss ? kBossDamage : 1;
}

BigInteger ShootBattleCoin(int shootLv, bool isBoss) {
    const BigInteger curve = Hundredths("fps_coin_1", shootLv);
    // Rounded down before the boss factor, so a boss pays an exact multiple of an ordinary kill: 3
    // * 150 / 100 is 4, and a factor of 5 makes it 20, not 22.
    const BigInteger coins = ToInt(Tuning("fps_coin_2")) * curve / kHundred;
    const int bossFactor = ToInt(Tuning("fps_coin_boss"));
    return isBoss ? bossFactor * coins : coins;
}

BigInteger ShootBattleGoodsCoin(int shootLv, bool isBig) {
    constexpr int kBigPile = 50;
    constexpr int kSmallPile = 12;
    return (isBig ? kBigPile : kSmallPile) * ShootBattleCoin(shootLv, false);
}

int ShootBattleGoodsHp() { return 20; }

int FpsEnemyCount(int shootLv) {
    // The whole-number divisions add enemies in steps: day 30 gives 6 + 3 + 2 = 11 on top of the
    // base count.
    return Base::WrapAdd(shootLv / 5 + shootLv / 10 + shootLv / 15, ToInt(Tuning("fps_enemy_base_count")));
}

int FpsEnemyOnceCount(int shootLv) {
    const float growth = Pow(static_cast<float>(shootLv), Tuning("fps_enemy_times"));
    // On day 1 the power is 1 whatever the exponent, so the first wave has 1 + 1 - 1 = 1 enemy.
    return ToInt(growth + growth - 1);
}

float FpsEnemyOnceTime(int shootLv) {
    const float unit = Tuning("fps_enemy_create_time_1");
    // The growth is rounded to a whole number, so the time is a multiple of the unit; day 1 gives
    // one unit.
    return unit * std::nearbyint(Pow(static_cast<float>(shootLv), Tuning("fps_enemy_create_time_2")));
}

BigInteger OfflineCoin(int idleLv, int offlineTime) {
    return PurchaseStoreCoin(std::min(offlineTime, Define::MAX_OFFLINE_TIME), idleLv);
}

// count is in seconds here, at one ordinary kill every 3 seconds: 10 seconds at 4 coins a kill
// give 40 / 3 = 13. OfflineCoin passes its capped time through here.
BigInteger PurchaseStoreCoin(int count, int idleLv) { return TaskRewardCoin(count, idleLv) / kSecondsPerKill; }

BigInteger TaskRewardCoin(int count, int idleLv) { return IdleBattleCoin(idleLv, false, false) * count; }

}  // namespace Torvane::Game::ValueExtensions
