#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One step of the tutorial: what it shows, and which steps it depends on.
class TDTestGuideConfig : public Pellam::TTableRow<TDTestGuideConfig> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDTestGuideConfig", .fileName = "TestGuideConfig"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    // The step that must be done first; -1 for none.
    int lastID() const { return m_LastID; }
    // Until that step is done, this one is offered again after a restart; -1 for never.
    int finishID() const { return m_FinishID; }
    bool isMask() const { return m_IsMask; }
    bool isHand() const { return m_IsHand; }
    // Whether a tap anywhere counts.
    bool isTapClose() const { return m_IsTapClose; }
    // Whether the target is a UI element, and whether that element stands in the 3D scene.
    bool isUI() const { return m_IsUI; }
    bool isScene() const { return m_IsScene; }
    bool isPause() const { return m_IsPause; }
    // Of the target's highlighted copy.
    float scale() const { return m_Scale; }
    // Taps that finish the step.
    int callbackCount() const { return m_CallbackCount; }
    const std::string& tips() const { return m_Tips; }

private:
    int m_ID = 0;
    int m_LastID = 0;
    int m_FinishID = 0;
    bool m_IsMask = false;
    bool m_IsHand = false;
    bool m_IsTapClose = false;
    bool m_IsUI = false;
    bool m_IsScene = false;
    bool m_IsPause = false;
    float m_Scale = 0;
    int m_CallbackCount = 0;
    std::string m_Tips;
};

class TDTestGuideConfigTable : public Pellam::TTable<TDTestGuideConfig> {};

}  // namespace Torvane::Game
