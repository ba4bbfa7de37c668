#pragma once

#include "pellam/kernel/BigInteger.h"

// Every balance curve of the game. Each call reads its tuning numbers from the DataValue table, and throws
// std::runtime_error when one is missing. The place of every truncation is part of the balance: players' saves were
// earned under it. `idleLv` and `shootLv` are both the current day.
namespace Torvane::Game::ValueExtensions {

using Pellam::BigInteger;

// The experience that completes a player level.
BigInteger NextPlayewrLevelExp(int playerLv);
// The coins that raise an item from level `lv`.
BigInteger UpgradePropPrice(int lv, const BigInteger& basePrice);
// The clips that raise an item from `star`; more than anyone has when there is no further star.
int AdvancePropClipNum(int star);

BigInteger IdleWeaponAtk(float baseAtk, float addAtk, int basementLv, int basementStage);
BigInteger ShootBattlePlayerAtk(float baseAtk, float addAtk, int weaponLv);
// `ias` is the seconds between shots, above 0.
BigInteger WeaponDps(const BigInteger& atk, float ias);
// Seconds, at least 1.
float IdleWeaponBuildTime(float baseTime, int basementStage);
BigInteger IdleWeaponUpgradePrice(const BigInteger& basePrice, int basementLv, int id);

// What one kill of the idle battle pays. The experience draws from RandomHelper.
BigInteger IdleBattleCoin(int idleLv, bool isBoss, bool isDouble);
BigInteger IdleBattleExp(bool isBoss);
// Both draw from RandomHelper. The battles take their hit points from the Level table instead.
BigInteger IdleBattleEnemyHp(int idleLv, bool isBoss);
BigInteger ShootBattleEnemyHp(int shootLv, bool isBoss);

// The damage of one hit on the player; none on the first day.
BigInteger ShootBattleEnemyAtk(bool isBoss, int shootLv);
// The unit in which a shooting battle pays coins.
BigInteger ShootBattleCoin(int shootLv, bool isBoss);
BigInteger ShootBattleGoodsCoin(int shootLv, bool isBig);
int ShootBattleGoodsHp();
// The kills that bring the boss, the enemies of one wave, and the seconds between waves.
int FpsEnemyCount(int shootLv);
int FpsEnemyOnceCount(int shootLv);
float FpsEnemyOnceTime(int shootLv);

// One kill's coins for every three seconds away, for an hour at most.
BigInteger OfflineCoin(int idleLv, int offlineTime);
BigInteger PurchaseStoreCoin(int count, int idleLv);
BigInteger TaskRewardCoin(int count, int idleLv);

}  // namespace Torvane::Game::ValueExtensions
