#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// A boost's button on the idle screen, with its countdown. It reads the record when the screen opens and when the
// boost begins, and counts game time in between.
class BoostEnter : public Engine::Component {
public:
    // The screen calls these as it is made, opened and closed.
    void Init();
    void Open();
    void Close();

protected:
    BoostEnter(EventID begun, UIID panel) : m_Begun(begun), m_Panel(panel) {}

    virtual int GetSavedSeconds() const = 0;
    virtual void ShowSeconds(int seconds) = 0;

    Handle<Engine::Button> m_Button;
    Handle<Engine::Text> m_Countdown;
    Handle<SceneObject> m_ObjRunning;  // Shown while the boost lasts.

private:
    void OnUpdate() override;
    void OnBegin(int key, const Args& args);
    void OnClick();

    EventID m_Begun;
    UIID m_Panel;
    double m_LastTime = 0;  // At six hours, a float would lose a part of every frame.
};

class DoubleIncomeEnter final : public BoostEnter {
public:
    DoubleIncomeEnter() : BoostEnter(EventID::OnDoubleIncomeBegin, UIID::DoubleIncomePanel) {}

    static void Describe(Engine::Fields<DoubleIncomeEnter>& fields);

private:
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override;
};

class DoubleSpeedEnter final : public BoostEnter {
public:
    DoubleSpeedEnter() : BoostEnter(EventID::OnDoubleSpeedBegin, UIID::DoubleSpeedPanel) {}

    static void Describe(Engine::Fields<DoubleSpeedEnter>& fields);

private:
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override;
};

}  // namespace Torvane::Game
