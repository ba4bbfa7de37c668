#pragma once

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

// The counters and clocks of the shooting battle, for the current day. The battle starts afresh with ResetInstance;
// until then the result screens can read how the last one went.
class FpsBattleData final : public TSingleton<FpsBattleData> {
public:
    static constexpr float kSecondsBeforeBoss = 60;

    void OnSingletonInit() override;
    // A wave has come.
    void NextEnemyTime() { nowNextTime = 0; }

    int playerId = Define::INVALID_ID;
    int ememyCount = 0;       // The kills that bring the boss, and the most enemies alive at once.
    int enemyTimesCount = 0;  // Enemies in a wave.
    int deadEnemyCount = 0;
    int aliveEnemyCount = 0;
    float levelTime = kSecondsBeforeBoss;  // Left until the boss comes, whatever the kills.
    float levelMaxTime = kSecondsBeforeBoss;
    float toNextTime = 0;   // Seconds between waves.
    float nowNextTime = 0;  // Seconds since the last.
    bool isBoss = false;
    BigInteger takeCoin;
    float levelPassTime = 0;  // Seconds played.
};

// The counters and the boss's clock of the idle battle, which starts each round with ResetInstance.
class IdleBattleData final : public TSingleton<IdleBattleData> {
public:
    static constexpr float kBossSeconds = 60;

    int ememyCount = 0;       // In a round, with its boss.
    int enemyTimes = 0;       // Waves still to come before the boss.
    int enemyTimesCount = 0;  // Enemies in a wave.
    int liveEnemyCount = 0;
    int deadEnemyCount = 0;
    float levelTime = kBossSeconds;  // Left to kill the boss.
    float levelAllTime = kBossSeconds;
    bool isBoss = false;
};

}  // namespace Torvane::Game
