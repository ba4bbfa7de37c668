#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/EventID.h"
#include "pellam/kernel/Events.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// A boost's button on the idle screen, with its countdown. It reads the record when the screen opens, when the
// boost begins and when the game comes back from a suspend, and counts game time in between.
class BoostEnter : public Engine::Component {
public:
    // The screen calls these as it is made, opened and closed.
    void Init();
    void Open();
    void Close();

protected:
    explicit BoostEnter(EventID begun) : m_Begun(begun) {}

    virtual int GetSavedSeconds() const = 0;
    virtual void ShowSeconds(int seconds) = 0;
    virtual void OnClick() = 0;

    Handle<Engine::Button> m_Button;
    Handle<Engine::Text> m_Countdown;
    Handle<SceneObject> m_ObjRunning;  // Shown while the boost lasts.

private:
    void OnUpdate() override;
    // The frames don't count the time spent suspended, and the boost may have run out in it.
    void OnApplicationPause(bool paused) override;
    void OnBegin(int key, const Args& args);
    // Only this writes the countdown.
    void Show(int seconds);

    EventID m_Begun;
    Subscriptions m_Events;
    double m_LastTime = 0;  // At six hours, a float would lose a part of every frame.
    std::optional<int> m_Shown;
};

class DoubleIncomeEnter final : public BoostEnter {
public:
    DoubleIncomeEnter() : BoostEnter(EventID::OnDoubleIncomeBegin) {}

    static void Describe(Engine::Fields<DoubleIncomeEnter>& fields);

    static void ShowDoubleIncomeEle(int lastTime, Handle<Engine::Text> text);
    void OnClickDoubleIncome();

private:
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override { ShowDoubleIncomeEle(seconds, m_Countdown); }
    void OnClick() override { OnClickDoubleIncome(); }
};

class DoubleSpeedEnter final : public BoostEnter {
public:
    DoubleSpeedEnter() : BoostEnter(EventID::OnDoubleSpeedBegin) {}

    static void Describe(Engine::Fields<DoubleSpeedEnter>& fields);

    static void ShowDoubleSpeedEle(int lastTime, Handle<Engine::Text> text);
    void OnClickDoubleSpeed();

private:
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override { ShowDoubleSpeedEle(seconds, m_Countdown); }
    void OnClick() override { OnClickDoubleSpeed(); }
};

}  // namespace Torvane::Game
