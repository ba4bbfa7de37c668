#pragma once

#include <vector>

#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// Sells a timed boost for a video and counts it down. It stays open after a purchase. The countdown is only a
// display: the boost ends at the moment kept in the player's record.
class BoostPanel : public PopupPanel {
public:
    static void Describe(Engine::Fields<BoostPanel>& fields);

    // Lets the countdown run if there is time left on it.
    void InitFlag();

protected:
    void OnPanelOpen(const Args& args) override;
    // Shows the time that a video has just bought.
    void OnBought();

    virtual int GetSavedSeconds() const = 0;
    // With no time left, it also announces the boost's end.
    virtual void ShowSeconds(int seconds) = 0;
    virtual void OnClickGet() = 0;

    Handle<Engine::Button> m_BtnGet;

private:
    void OnUIInit() override;
    void OnUpdate() override;
    // The countdown steps with the frames, which stop while the game is suspended.
    void OnApplicationPause(bool paused) override;
    void ShowCountdown();

    Handle<Engine::Button> m_BtnClose;
    Handle<SceneObject> m_ObjEmblem;  // Jumps when the boost is bought.
    bool m_IsClickGetBtn = false;     // The countdown is running.
    int m_TimeRemain = 0;
    float m_Timer = 1;  // Until the countdown's next step.
};

// Each video adds to the time for which the idle battle pays double, and takes one step toward a diamond bonus.
class DoubleIncomePanel final : public BoostPanel {
public:
    static void Describe(Engine::Fields<DoubleIncomePanel>& fields);

private:
    void OnPanelOpen(const Args& args) override;
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override;
    void OnClickGet() override;

    Handle<Engine::Text> m_TxtTimeRemain;
    Handle<Engine::Image> m_ImgTimeRemainProgress;
    std::vector<Handle<Engine::Image>> m_ImgYellowBgList;  // The track's start, and then its nodes.
    std::vector<Handle<Engine::Image>> m_ImgYellowLineLst;
};

// A video doubles the factories' speed for a fixed time, which can't be extended while it runs.
class DoubleSpeedPanel final : public BoostPanel {
public:
    static void Describe(Engine::Fields<DoubleSpeedPanel>& fields);

private:
    int GetSavedSeconds() const override;
    void ShowSeconds(int seconds) override;
    void OnClickGet() override;

    Handle<Engine::Text> m_TxtDoubleSpeedTime;
    Handle<Engine::Image> m_ImgDoubleSpeedProgress;
};

}  // namespace Torvane::Game
