#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_TEST_GUIDE_CONFIG_COLUMNS(COLUMN)                                              \
    COLUMN(int, iD, ID)                                                                        \
    /* The step that must be done first; -1 for none. */                                       \
    COLUMN(int, lastID, LastID)                                                                \
    /* Until that step is done, this one is offered again after a restart; -1 for never. */    \
    COLUMN(int, finishID, FinishID)                                                            \
    COLUMN(bool, isMask, IsMask)                                                               \
    COLUMN(bool, isHand, IsHand)                                                               \
    /* Whether a tap anywhere counts. */                                                       \
    COLUMN(bool, isTapClose, IsTapClose)                                                       \
    /* Whether the target is a UI element, and whether that element stands in the 3D scene. */ \
    COLUMN(bool, isUI, IsUI)                                                                   \
    COLUMN(bool, isScene, IsScene)                                                             \
    COLUMN(bool, isPause, IsPause)                                                             \
    /* Of the target's highlighted copy. */                                                    \
    COLUMN(float, scale, Scale)                                                                \
    /* Taps that finish the step. */                                                           \
    COLUMN(int, callbackCount, CallbackCount)                                                  \
    COLUMN(std::string, tips, Tips)

// One step of the tutorial: what it shows, and which steps it depends on.
class TDTestGuideConfig : public Pellam::TTableRow<TDTestGuideConfig> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDTestGuideConfig", .fileName = "TestGuideConfig"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_TEST_GUIDE_CONFIG_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_TEST_GUIDE_CONFIG_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_TEST_GUIDE_CONFIG_COLUMNS)
};

class TDTestGuideConfigTable : public Pellam::TTable<TDTestGuideConfig> {};

}  // namespace Torvane::Game
