#pragma once

#include <memory>

#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Image;
}

namespace Pellam {

// Runs a transition. Its action reports the end of each stage here, at once or later.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;

    virtual Handle<AbstractPanel> transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

// How a transition looks. Either panel may be null.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    Handle<ITransitionHandler> transitionHandler() const { return m_Handler; }
    void SetTransitionHandler(Handle<ITransitionHandler> handler) { m_Handler = handler; }
    // Whether the next panel comes in while the last goes out, rather than afterwards.
    virtual bool transitionSameTime() const { return false; }

    virtual void PrepareTransition() { m_Handler->OnTransitionPrepareFinish(); }
    virtual void TransitionIn(Handle<AbstractPanel> panel) = 0;
    virtual void TransitionOut(Handle<AbstractPanel> panel) = 0;
    virtual void OnTransitionDestroy() {}
    virtual void OnNextPanelReady() {}

private:
    Handle<ITransitionHandler> m_Handler;
};

namespace TransitionHelper {

// Describes a change from one panel to another.
class OpenParam {
public:
    OpenParam& SetNextPanelUIID(EnumKey uiid) { return m_NextPanelUIID = uiid.value(), *this; }
    OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
        return m_Action = std::move(action), *this;
    }
    OpenParam& SetNeedClosePrePanel(bool needClose) { return m_NeedClosePrePanel = needClose, *this; }
    OpenParam& SetPrePanel(Handle<AbstractPanel> panel) { return m_PrePanel = panel, *this; }
    OpenParam& SetOpenParam(Args args) { return m_Args = std::move(args), *this; }

    int nextPanelUIID() const { return m_NextPanelUIID; }
    const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
    bool needClosePrePanel() const { return m_NeedClosePrePanel; }
    Handle<AbstractPanel> prePanel() const { return m_PrePanel; }
    const Args& args() const { return m_Args; }

    // Opens EngineUI::TransitionPanel on top, with a copy of this as its argument.
    void Open() const;

private:
    Handle<AbstractPanel> m_PrePanel;
    int m_NextPanelUIID = -1;
    bool m_NeedClosePrePanel = false;
    Args m_Args = Args::Absent();
    std::shared_ptr<ITransitionAction> m_Action;
};

inline OpenParam CreateBuilder() { return {}; }

}  // namespace TransitionHelper

// Carries out the TransitionHelper::OpenParam that it is opened with, and then closes. Its template blocks the input
// meanwhile. Without an action the change is a plain cut.
class TransitionPanel : public AbstractPanel, public ITransitionHandler {
public:
    Handle<AbstractPanel> transitionPanel() override { return this; }
    void OnTransitionPrepareFinish() override { m_IsPrepared = true; }
    void OnTransitionInFinish() override { m_IsIn = true; }
    void OnTransitionOutFinish() override { m_IsOut = true; }

protected:
    virtual std::shared_ptr<ITransitionAction> MakeDefaultAction();

    void OnPanelOpen(const Args& args) override;
    void OnClose() override { EndTransition(); }

private:
    Engine::Routine Play(TransitionHelper::OpenParam param, std::shared_ptr<ITransitionAction> action);
    Engine::Routine Leave(TransitionHelper::OpenParam param);
    void EndTransition();

    std::shared_ptr<ITransitionAction> m_Action;
    bool m_IsPrepared = false;
    bool m_IsIn = false;
    bool m_IsOut = false;
};

// A transition panel that by default fades to its veil's colour and back.
class ColorFadeTransition final : public TransitionPanel {
public:
    static void Describe(Engine::Fields<ColorFadeTransition>& fields);

protected:
    std::shared_ptr<ITransitionAction> MakeDefaultAction() override;

private:
    Handle<Engine::Image> m_Veil;
    float m_FadeSeconds = 0.25f;
};

}  // namespace Pellam
