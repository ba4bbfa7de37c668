#pragma once

#include <memory>
#include <optional>

#include "pellam/kernel/Run.h"

namespace Pellam {

// What BackKeyDown carries, as a std::shared_ptr. A listener that acts on the key marks it as processed.
class KeyCodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

// Turns presses of the back key into BackKeyDown. A press that no listener processes goes to the default listener,
// unless it is the second of a quick pair.
class KeyCodeTracker {
public:
    void SetDefaultProcessListener(Run<> l) { m_DefaultProcessListener = std::move(l); }

    // Its owner calls this once a frame, after the updates.
    void LateUpdate();
    void ProcessKeyDown();

private:
    class PressKeyRecord {
    public:
        PressKeyRecord();

        // Whether a press now would pair with this one.
        bool canActionTime() const;

    private:
        double m_PressTime;
    };

    std::shared_ptr<KeyCodeEventInfo> m_BackKeyDownInfo = std::make_shared<KeyCodeEventInfo>();
    Run<> m_DefaultProcessListener;
    std::optional<PressKeyRecord> m_CurPressKeyRecord;
};

}  // namespace Pellam
