/*
 * Carries out a change of panels as a routine that pauses until its action reports each stage. The
 * transition panel gives itself to the action as handler; the reports set flags, and Play and
 * Leave wait on them. Normally the old panel goes out before the next is opened and brought in,
 * but an action may ask for both at once. Flags and action belong to a single run, and
 * EndTransition clears them.
 */
#include "pellam/ui/stock/Transition.h"

#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

class CutAction final : public ITransitionAction {
public:
    void TransitionIn(Handle<AbstractPanel> /*panel*/) override { transitionHandler()->OnTransitionInFinish(); }
    void TransitionOut(Handle<AbstractPanel> /*panel*/) override { transitionHandler()->OnTransitionOutFinish(); }
};

// Raises the veil to alpha 1 on the way out and lowers it to 0 on the way in. This relies on the
// inherited order, out before in: at the same time, the two fades would pull one veil both ways.
class FadeAction final : public ITransitionAction {
public:
    FadeAction(Handle<Engine::Image> veil, float seconds) : m_Veil(veil), m_Seconds(seconds) {}

    void TransitionIn(Handle<AbstractPanel> /*panel*/) override {
        FadeTo(0, &ITransitionHandler::OnTransitionInFinish);
    }
    void TransitionOut(Handle<AbstractPanel> /*panel*/) override {
        FadeTo(1, &ITransitionHandler::OnTransitionOutFinish);
    }
    void OnTransitionDestroy() override {
        // Comes before the reset, so that no running fade changes the alpha afterwards.
        Engine::Tweens::KillAll(m_Veil);
        m_Veil->SetAlpha(0);
    }

private:
    void FadeTo(float alpha, void (ITransitionHandler::*report)()) {
        Engine::Tweens::Fade(m_Veil, alpha, m_Seconds).SetRealTime().WhenDone({transitionHandler(), report});
    }

    Handle<Engine::Image> m_Veil;
    float m_Seconds;
};

}  // namespace

void TransitionHelper::OpenParam::Open() const { UIMgr::S()->OpenTopPanel(EngineUI::TransitionPanel, {}, {*this}); }

std::shared_ptr<ITransitionAction> TransitionPanel::MakeDefaultAction() { return std::make_shared<CutAction>(); }

void TransitionPanel::OnPanelOpen(const Args& args) {
    // Ends a run that is still going, whose routine and flags would otherwise mix with the new
    // one.
    EndTransition();
    const auto param = args.TryGet<TransitionHelper::OpenParam>(0);
    if (!param) return CloseSelfPanel();
    m_Action = param->action() ? param->action() : MakeDefaultAction();
    m_Action->SetTransitionHandler(this);
    StartRoutine(Play(*param, m_Action));
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Engine::Routine TransitionPanel::Play(TransitionHelper::OpenParam param, std::shared_ptr<ITransitionAction> action) {
    action->PrepareTransition();
    // Waiting on a flag means that a report made inside PrepareTransition, before the wait starts,
    // is not lost.
    const Engine::Until prepared{[this] { return m_IsPrepared; }};
    co_await prepared;
    if (!action->transitionSameTime()) {
        action->TransitionOut(param.prePanel());
        co_await Leave(param);
    }

    // The id is -1 unless set; then nothing is opened, but the stages below still run.
    if (param.nextPanelUIID() >= 0) UIMgr::S()->OpenPanel(param.nextPanelUIID(), param.args());
    // A frame rather than the open callback, which never comes for a panel that fails to load.
    co_await Engine::NextFrame{};
    const Handle<AbstractPanel> next = UIMgr::S()->FindPanel(param.nextPanelUIID());
    action->OnNextPanelReady();
    action->TransitionIn(next);
    if (action->transitionSameTime()) {
        action->TransitionOut(param.prePanel());
        co_await Leave(param);
    }

    const Engine::Until entered{[this] { return m_IsIn; }};
    co_await entered;
    if (next) next->OnTransitionFinish(true);
    CloseSelfPanel();
}

Engine::Routine TransitionPanel::Leave(TransitionHelper::OpenParam param) {
    const Engine::Until left{[this] { return m_IsOut; }};
    co_await left;
    // Tested after the wait, so an action must report the end of its way out even without a
    // previous panel.
    if (!param.prePanel()) co_return;
    param.prePanel()->OnTransitionFinish(false);
    if (param.needClosePrePanel()) UIMgr::S()->ClosePanel(param.prePanel());
}

void TransitionPanel::EndTransition() {
    StopAllRoutines();
    m_IsPrepared = m_IsIn = m_IsOut = false;
    // Runs on opening and on closing; emptying m_Action first means a repeated call finds nothing
    // left to destroy.
    if (const auto action = std::exchange(m_Action, nullptr)) action->OnTransitionDestroy();
}

void ColorFadeTransition::Describe(Engine::Fields<ColorFadeTransition>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Veil", &ColorFadeTransition::m_Veil);
    fields.Optional("m_FadeSeconds", &ColorFadeTransition::m_FadeSeconds);
}

std::shared_ptr<ITransitionAction> ColorFadeTransition::MakeDefaultAction() {
    return std::make_shared<FadeAction>(m_Veil, m_FadeSeconds);
}

}  // namespace Pellam
