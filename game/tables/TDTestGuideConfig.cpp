/*
 * Pairs each heading of the tutorial step table with a member pointer. The member's type decides
 * what a cell holds: integers for the step ids and the tap count, booleans for the switches, a
 * float for the scale.
 */
#include "game/tables/TDTestGuideConfig.h"

namespace Torvane::Game {

Pellam::TableColumns TDTestGuideConfig::Columns() {
    return {{"ID", &TDTestGuideConfig::m_ID},
            {"LastID", &TDTestGuideConfig::m_LastID},
            {"FinishID", &TDTestGuideConfig::m_FinishID},
            {"IsMask", &TDTestGuideConfig::m_IsMask},
            {"IsHand", &TDTestGuideConfig::m_IsHand},
            {"IsTapClose", &TDTestGuideConfig::m_IsTapClose},
            {"IsUI", &TDTestGuideConfig::m_IsUI},
            {"IsScene", &TDTestGuideConfig::m_IsScene},
            {"IsPause", &TDTestGuideConfig::m_IsPause},
            {"Scale", &TDTestGuideConfig::m_Scale},
            {"CallbackCount", &TDTestGuideConfig::m_CallbackCount},
            {"Tips", &TDTestGuideConfig::m_Tips}};
}

}  // namespace Torvane::Game
