/*
 * Implements what a step can do while it is active: take over input, wait, play a sound, lift
 * objects above a mask, point at a target or open a panel. SetParam reads the row's parameters,
 * OnStart takes hold of a mask, listener, timer, sound or panel, and OnFinish gives it back.
 * FinishStep can run OnFinish before it returns, so members read after it may already be cleared.
 * The input commands share one setting, the hide mask of the top panel.
 */
#include "reserve/pellam/guide/GuideCommands.h"

#include "base/Parse.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/app/AppLoopMgr.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/guide/GuideNames.h"

namespace Pellam {
namespace {

// A panel numbers its canvases again at every sort, the lifted ones too.
constexpr float kReapplySeconds = 0.1f;

}  // namespace

void TargetCommand::SetParam(const Args& pv) {
    m_Finder = GuideParam::Finder(pv, 0);
    if (!m_Finder) WarnInvalidParam();
}

// Input

void PointerHackCommand::OnStart() {
    // The command may run again after being stopped in the middle of a press, which must not count
    // for the new run.
    m_HasDown = false;
    m_TargetButton = FindTarget();
    if (!m_TargetButton) return;
    UIMgr::S()->SetTopPanelHideMask(PanelHideMask::UnInteractive);
    AppLoopMgr::S()->onUpdate.Add({this, &PointerHackCommand::Update});
}

void PointerHackCommand::Release() {
    // Besides OnFinish, Update calls this once the target is gone. The command then still counts
    // as running, but gives the input back and gets no more frames.
    m_TargetButton = nullptr;
    UIMgr::S()->SetTopPanelHideMask(PanelHideMask::None);
    AppLoopMgr::S()->onUpdate.Remove({this, &PointerHackCommand::Update});
}

void PointerHackCommand::Update() {
    // One that was finished earlier in this frame is still called, and must leave the next command's mask alone.
    if (isRunning()) m_TargetButton ? OnPointerFrame(m_TargetButton) : Release();
}

bool PointerHackCommand::IsPointerOnTarget() const {
    const auto raycaster = m_TargetButton->GetComponentInParents<Engine::Raycaster>();
    // Any hit is enough, not just the first, so an object lying over the target doesn't make the
    // test fail.
    return raycaster && std::ranges::any_of(raycaster->Raycast(Engine::Input::GetPointerPosition()),
                                            [this](const auto& hit) { return hit->IsInside(*m_TargetButton); });
}

void PointerHackCommand::FinishWithClick() {
    // FinishStep leads to Release, which clears m_TargetButton, hence the copy. The order also
    // means that the input mask is lifted before the click arrives.
    const Handle<SceneObject> target = m_TargetButton;
    FinishStep();
    Engine::Pointer::SendClick(target);
}

void ButtonHackCommand::OnPointerFrame(Handle<SceneObject> target) {
    if (Engine::Input::WasPointerPressed() && IsPointerOnTarget()) {
        m_HasDown = true;
        Engine::Pointer::SendPress(target);
    } else if (Engine::Input::WasPointerReleased() && std::exchange(m_HasDown, false) && IsPointerOnTarget()) {
        FinishWithClick();
    }
}

void ButtonCommand::OnStart() {
    const Handle<SceneObject> target = FindTarget();
    m_TargetButton = target ? target->GetComponent<Engine::Button>() : nullptr;
    if (m_TargetButton) m_TargetButton->clicked.Add({this, &ButtonCommand::OnClick});
}

void ButtonCommand::OnFinish(bool /*forceClean*/) {
    // The exchange makes a second call harmless: OnClick calls this directly, and FinishStep then
    // brings it about again through Finish.
    if (const auto button = std::exchange(m_TargetButton, nullptr))
        button->clicked.Remove({this, &ButtonCommand::OnClick});
}

void ButtonCommand::OnClick() {
    OnFinish(false);
    FinishStep();
}

void EventPauseCommand::OnStart() { UIMgr::S()->SetTopPanelHideMask(PanelHideMask::UnInteractive); }

void EventPauseCommand::OnFinish(bool /*forceClean*/) { UIMgr::S()->SetTopPanelHideMask(PanelHideMask::None); }

// Waiting

void DelayCommand::SetParam(const Args& pv) {
    const std::optional<float> seconds = Base::ParseFloat(GuideParam::Text(pv, 0));
    if (!seconds) WarnInvalidParam();
    // A text that is no number gives a delay of 0, so the step still completes instead of waiting
    // forever.
    m_Delay = seconds.value_or(0);
}

int DelayCommand::Post(Run<int> callback, float seconds) {
    return Timer::S()->Post2Scale(std::move(callback), seconds);
}

void DelayCommand::OnStart() {
    m_Timer = Post({this, [this](int) { FinishStep(); }}, m_Delay);
}

// Without this, a step whose triggers stopped holding would still be completed when the old timer
// fires.
void DelayCommand::OnFinish(bool /*forceClean*/) { Timer::CancelAndClear(m_Timer); }

void PlayAudioCommand::SetParam(const Args& pv) {
    if (pv.empty()) return WarnInvalidParam();
    m_AudioName = GuideParam::Text(pv, 0);
    m_FinishStep = GuideParam::Flag(pv, 1, false);
}

void PlayAudioCommand::OnStart() {
    m_AudioID = AudioMgr::S()->PlaySound(m_AudioName, false, {this, &PlayAudioCommand::OnSoundEnd});
}

void PlayAudioCommand::OnSoundEnd(int /*id*/) {
    // The sound is over, so OnFinish must find no id to stop.
    m_AudioID = -1;
    // An end reported after the command has finished must not complete the step.
    if (m_FinishStep && isRunning()) FinishStep();
}

void PlayAudioCommand::OnFinish(bool /*forceClean*/) {
    if (m_AudioID > 0) AudioMgr::S()->Stop(std::exchange(m_AudioID, -1));
}

// Showing

void HighlightCommand::OnStart() {
    if (m_Finders.empty()) return;
    for (const auto& finder : m_Finders) {
        const Handle<SceneObject> target = GuideParam::Find(finder);
        // Objects lifted before the missing one stay in m_Lifted, and OnFinish puts them back.
        // Their order hasn't changed yet, as that waits for the mask panel to report its own.
        if (!target) return;
        Lift(target);
    }
    UIMgr::S()->OpenTopPanel(EngineUI::HighlightMaskPanel, {},
                             {Run<int>(this, &HighlightCommand::OnSortingOrderUpdate)});
}

void HighlightCommand::Lift(Handle<SceneObject> target) {
    Lifted lifted{target->GetComponent<Engine::Canvas>()};
    if (lifted.canvas) {
        lifted.preSortingOrder = lifted.canvas->GetSortingOrder();
    } else {
        // preSortingOrder stays empty here, which tells OnFinish to destroy the canvas instead of
        // restoring an order.
        lifted.canvas = target->AddComponent<Engine::Canvas>();
    }
    if (!target->GetComponent<Engine::Raycaster>()) {
        lifted.addedRaycaster = target->AddComponent<Engine::Raycaster>();
        if (const auto panel = target->GetComponentInParents<AbstractPanel>())
            UIMgr::S()->SetPanelStateDirtyByPanelId(panel->GetParentPanelID());
    }
    m_Lifted.push_back(lifted);
}

void HighlightCommand::OnSortingOrderUpdate(int panelOrder) {
    // A report that arrives after OnFinish finds nothing lifted. Going on would start a repeating
    // timer that no later OnFinish is due to cancel.
    if (m_Lifted.empty()) return;
    m_PanelOrder = panelOrder;
    ApplyOrder();
    // One timer serves all reports, because its callback reads the latest m_PanelOrder.
    if (m_Timer == Timer::kNone)
        m_Timer = Timer::S()->Post2Scale({this, [this](int) { ApplyOrder(); }}, kReapplySeconds, Timer::kForever);
}

void HighlightCommand::ApplyOrder() {
    for (const Lifted& lifted : m_Lifted) {
        if (!lifted.canvas) continue;
        lifted.canvas->SetOwnOrder(true);
        // With the mask panel at order 40, all lifted canvases go to 41.
        lifted.canvas->SetSortingOrder(m_PanelOrder + 1);
    }
}

void HighlightCommand::OnFinish(bool forceClean) {
    Timer::CancelAndClear(m_Timer);
    // A mask meant to stay for the next step is closed all the same when the triggers stop
    // holding, because this step hasn't completed and no next one takes it over.
    if (m_NeedClose || forceClean) UIMgr::S()->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    // At once, since the next step may lift the same object in this frame.
    for (const Lifted& lifted : std::exchange(m_Lifted, {})) {
        Engine::DestroyNow(lifted.addedRaycaster);
        if (!lifted.preSortingOrder) {
            Engine::DestroyNow(lifted.canvas);
        } else if (lifted.canvas) {
            lifted.canvas->SetSortingOrder(*lifted.preSortingOrder);
        }
    }
}

void HighlightUICommand::SetParam(const Args& pv) {
    m_Finders = {GuideParam::Finder(pv, 0)};
    if (!m_Finders.front()) WarnInvalidParam();
    m_NeedClose = GuideParam::Flag(pv, 1, true);
}

void GuideHandCommand::SetParam(const Args& pv) {
    TargetCommand::SetParam(pv);
    m_NeedClose = GuideParam::Flag(pv, 1, true);
    m_Offset = GuideParam::Offset(pv, 2);
}

void GuideHandCommand::OnStart() {
    const Handle<SceneObject> target = FindTarget();
    if (!target) return;
    // Needs no removal in OnFinish, since the base class clears its listeners before calling it.
    Listen<WorldHandClickEvent>({this, [this](const WorldHandClickEvent&) { FinishStep(); }});
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, {}, {target, m_Offset});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    if (m_NeedClose || forceClean) UIMgr::S()->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

void OpenPanelCommand::SetParam(const Args& pv) { m_UIID = GuideNames::ResolveEnum(pv); }

void OpenPanelCommand::OnStart() {
    // A negative id opens nothing, yet the step completes, so a bad name doesn't hold up the
    // guide. The step puts that completion off until its other commands have started too.
    if (m_UIID >= 0) UIMgr::S()->OpenPanel(m_UIID, band(), {}, {});
    FinishStep();
}

}  // namespace Pellam
