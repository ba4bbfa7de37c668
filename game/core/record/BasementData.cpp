#include "game/core/record/BasementData.h"

#include <algorithm>

#include "game/core/record/PlayerInfoMgr.h"
#include "game/tables/TDBasement.h"

namespace Torvane::Game {

BasementData::BasementData(int id)
    : config(TDBasementTable::GetData(id)), saveData(PlayerInfoMgr::data()->basementDatas.GetData(id)) {}

void BasementData::SetTurbo(float value) {
    constexpr float kFullFactor = 0.5f;
    constexpr float kPartFactor = 2.0f / 3;
    m_Turbo = std::max(value, 0.0f);
    isTurbo = m_Turbo >= maxTurbo || (isTurbo && m_Turbo > 0);
    // The full factor needs the full amount: while a full turbo drains, the bar stays full but the pace is partial.
    turboValue = m_Turbo >= maxTurbo ? kFullFactor : m_Turbo > 0 ? kPartFactor : 1;
}

}  // namespace Torvane::Game
