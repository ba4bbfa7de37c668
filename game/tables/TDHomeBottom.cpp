/*
 * Ties the bottom bar's column names to the members of TDHomeBottom, in the header's order.
 */
#include "game/tables/TDHomeBottom.h"

namespace Torvane::Game {

Pellam::TableColumns TDHomeBottom::Columns() {
    return {{"ID", &TDHomeBottom::m_ID},
            {"Name", &TDHomeBottom::m_Name},
            {"IsOpen", &TDHomeBottom::m_IsOpen},
            {"IsShow", &TDHomeBottom::m_IsShow}};
}

}  // namespace Torvane::Game
