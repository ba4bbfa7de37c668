/*
 * Borrows a marker from the overlay while a weak point is enabled, one at most, and gives it back
 * on disabling.
 */
#include "game/world/shared/EnemyCol.h"

#include <utility>

#include "game/world/shared/WorldOverlay.h"

namespace Torvane::Game {

void EnemyCol::OnEnable() {
    const Handle<WorldOverlay> ui = WorldOverlay::S();
    if (weakness && ui && !m_UI) m_UI = ui->AllocateWeakness(GetObject());
}

void EnemyCol::OnDisable() {
    if (const Handle<WorldWidget> marker = std::exchange(m_UI, {})) marker->Recycle();
}

}  // namespace Torvane::Game
