#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

// A source of key presses, polled by its owner.
class IInputter {
public:
    virtual ~IInputter() = default;

    virtual bool isEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    // `begin` runs when the key goes down, `press` in every later frame that it is held, and `end` on its release.
    // Any of them may be empty.
    virtual void RegisterKeyCodeMonitor(Engine::Key code, Run<> begin, Run<> end, Run<> press) = 0;
    // Drops every monitor.
    virtual void Release() = 0;
    // Its owner calls this once a frame, after the updates.
    virtual void LateUpdate() = 0;
};

// Watches the keyboard. The monitor registered last runs first.
class KeyboardInputter final : public IInputter {
public:
    bool isEnabled() const override { return m_IsEnable; }
    void SetIsEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(Engine::Key code, Run<> begin, Run<> end, Run<> press) override;
    void Release() override { m_MonitorList.clear(); }
    void LateUpdate() override;

private:
    struct KeyCodeMonitor {
        void Update();

        Engine::Key keyCode;
        Run<> begin;
        Run<> end;
        Run<> press;
        bool isPressing = false;
    };

    std::vector<KeyCodeMonitor> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Pellam
