#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <string>
#include <vector>

#include "pellam/ui/PanelTypes.h"
#include "reserve/pellam/guide/GuideContracts.h"

namespace Engine {
class Button;
class Canvas;
class Raycaster;
}  // namespace Engine

// A command whose finder finds nothing at its start does nothing, and never completes its step.
namespace Pellam {

// Base of a command whose first parameter is the finder of its target.
class TargetCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    Handle<SceneObject> FindTarget() const { return GuideParam::Find(m_Finder); }

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

// Base of a command that takes the input from every panel and passes on what it likes to its target. The panels get
// their input back when it finishes, or when the target is destroyed.
class PointerHackCommand : public TargetCommand {
protected:
    // In every frame, while the target exists.
    virtual void OnPointerFrame(Handle<SceneObject> target) = 0;

    bool IsPointerOnTarget() const;
    // The step is complete before the target's own handlers run.
    void FinishWithClick();

    void OnStart() override;
    void OnFinish(bool /*forceClean*/) override { Release(); }

    bool m_HasDown = false;

private:
    void Update();
    void Release();

    Handle<SceneObject> m_TargetButton;
};

// Lets only a tap on the target through, and completes the step with it.
class ButtonHackCommand : public PointerHackCommand {
protected:
    void OnPointerFrame(Handle<SceneObject> target) override;
};

// Completes the step when the target's button is clicked.
class ButtonCommand final : public TargetCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClick();

    Handle<Engine::Button> m_TargetButton;
};

// Completes the step after some game time. Parameter: seconds.
class DelayCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    virtual int Post(Run<int> callback, float seconds);

    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    float m_Delay = 0;
    int m_Timer = -1;
};

// Base of a command that lifts objects above the highlight mask, and puts them back as they were.
class HighlightCommand : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    std::vector<std::shared_ptr<IUINodeFinder>> m_Finders;
    bool m_NeedClose = true;  // Otherwise the mask stays for the next step.

private:
    struct Lifted {
        Handle<Engine::Canvas> canvas;
        std::optional<int> preSortingOrder;  // None when the canvas was added.
        Handle<Engine::Raycaster> addedRaycaster;
    };

    void Lift(Handle<SceneObject> target);
    void OnSortingOrderUpdate(int panelOrder);
    void ApplyOrder();

    std::vector<Lifted> m_Lifted;
    int m_PanelOrder = 0;
    int m_Timer = -1;
};

// Parameters: a finder, and whether to close the mask at the end.
class HighlightUICommand final : public HighlightCommand {
public:
    void SetParam(const Args& pv) override;
};

// Points at the target. Parameters: a finder, whether to close the hand at the end, and an offset "x|y|z".
class GuideHandCommand final : public TargetCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    bool m_NeedClose = true;
    Vector3 m_Offset{};
};

// Parameters: a sound, and whether its end completes the step.
class PlayAudioCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnSoundEnd(int id);

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

// Takes the input from every panel.
class EventPauseCommand final : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

// Opens a panel and completes the step. Parameters: an enumeration of UI ids by its dotted name, and a member.
class OpenPanelCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    virtual PanelType band() const { return PanelType::Auto; }

    void OnStart() override;

private:
    int m_UIID = -1;
};

class OpenTopPanelCommand final : public OpenPanelCommand {
protected:
    PanelType band() const override { return PanelType::Top; }
};

}  // namespace Pellam
