#pragma once

// Kept in reserve: part of the game's side of the framework's guide engine, which nothing in the game starts. The
// tutorial that players meet is TestGuideMgr's.

#include "game/Common.h"
#include "game/core/UIID.h"
#include "game/events/Events.h"
#include "reserve/pellam/guide/GuideCommands.h"

namespace Engine {
struct Gesture;
}

namespace Torvane::Game {

class MyButtonHackCommand final : public ButtonHackCommand {};

// Lets only a release on the target through, wherever the press was, and completes the step with it.
class MyButtonClickHackCommand final : public PointerHackCommand {
protected:
    void OnPointerFrame(Handle<SceneObject> target) override;
};

// Turns every touch into a drag of the target. It doesn't complete the step.
class ButtonDragCommand final : public PointerHackCommand {
protected:
    void OnPointerFrame(Handle<SceneObject> target) override;
};

// Highlights the objects of all its finders.
class HighlightUIsCommand final : public HighlightCommand {
public:
    void SetParam(const Args& pv) override;
};

// Base of a command that shows a speech panel, whose arguments are all the parameters. The first says whether to
// hide the panel at the end.
class WordsCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    explicit WordsCommand(UIID panel) : m_Panel(panel) {}

    void OnStart() override { Open(PanelType::Top); }
    void OnFinish(bool forceClean) override;
    void Open(PanelType band) const;

    Args m_Params;

private:
    UIID m_Panel;
    bool m_NeedClose = true;
};

class CharaWordsCommand final : public WordsCommand {
public:
    CharaWordsCommand() : WordsCommand(UIID::GuideWordsPanel) {}
};

// A fifth parameter names the band, "Top" or "Bottom"; with any other, nothing opens.
class MyGuideWordsCommand final : public WordsCommand {
public:
    MyGuideWordsCommand() : WordsCommand(UIID::MyGuideWordsPanel) {}

protected:
    void OnStart() override;
};

// Shows MyGuideUpgradeButtonPanel with its parameters.
class UpgradeWeaponCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    Args m_Params;
};

// Asks for a booster to be suggested, points at it, and completes the step when it is used or the level ends.
// Parameters: whether to close the hand at the end, and its offset "x|y|z".
class GuideBoosterCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnSuggestion(const SuggestedBoosterEvent& event);
    void OnOutcome(int key, const Args& args);

    bool m_NeedClose = true;
    Vector3 m_Offset{};
};

// Asks for a guide line, and completes the step when its word is added. The second parameter is the word.
class ShowGuideLineCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;

private:
    void OnAddWord(const AddWordEvent& event);

    std::string m_Params;
};

// Completes the step at the start of any touch.
class ScreenTouchCommand final : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnTouch(const Engine::Gesture& /*gesture*/) { FinishStep(); }
};

// A delay in real time.
class WaitCommand final : public DelayCommand {
protected:
    int Post(Run<int> callback, float seconds) override;
};

// Shows a toast and completes the step. Parameter: its language key.
class FloatWordsCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;

private:
    std::string m_Word;
};

// Completes the step in the first frame in which its target is active.
class FinishStepCommand final : public TargetCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void Check();

    Handle<SceneObject> m_TargetNode;
};

// Scrolls its target vertically. The second parameter is the share to go to, from 0 at the bottom.
class ScrollMoveCommand final : public TargetCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    void OnStart() override;

private:
    float m_Val = 0;
};

// Names that guide data may use, with no effect.
class FinishGuideStageCommand final : public AbstractGuideCommand {};
class FasterBoxCommand final : public AbstractGuideCommand {};

}  // namespace Torvane::Game
