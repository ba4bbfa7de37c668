/*
 * Turns the text cells of a campaign day into numbers: hit points on each GetHp call, list columns
 * in Reset.
 */
#include "game/tables/TDLevel.h"

#include "game/tables/CellFields.h"

namespace Torvane::Game {

Pellam::BigInteger TDLevel::GetHp(bool isBoss) const {
    return Pellam::BigInteger(isBoss ? m_ShootBattleBossHp : m_ShootBattleEnemyHp);
}

// Appends without clearing, so it must run just once per row, after the cells are filled.
void TDLevel::Reset() {
    const auto entries = [this](const std::string& cell) { return CellFields::SplitList(cell, sourceLine()); };
    for (const CellFields& e : entries(m_FixedFall)) m_FixedFallDic.push_back({e.Int(0), e.Big(1), e.Int(2)});
    for (const CellFields& e : entries(m_FallCnt)) m_FallCntDic.push_back({e.Int(0), e.Int(1)});
    // "9,1,30,5" reads as iD 9, calType 1, count 30 and weight 5.
    for (const CellFields& e : entries(m_FallPool)) m_FallPoolDic.push_back({e.Int(0), e.Int(1), e.Big(2), e.Int(3)});
    for (const CellFields& e : entries(m_WeaponPool)) m_WeaponPoolDic.push_back({e.Int(0), e.Big(1), e.Int(2)});
    for (const CellFields& e : entries(m_WeaponStar)) m_WeaponStarDic.push_back({e.Int(0), e.Int(1)});
}

}  // namespace Torvane::Game
