/*
 * Carries out single steps of a guide. SetParam reads the step's arguments, OnStart opens a panel,
 * sends an event or starts to listen, and OnFinish clears away what the step left behind. Commands
 * that wait call FinishStep from their callback, while the pointer commands work frame by frame in
 * OnPointerFrame. Sending an event may end the step at once, so some commands test isRunning
 * before they subscribe further.
 */
#include "reserve/game/tutorial/guide/GameCommands.h"

#include "engine/input/Input.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/controls/ScrollArea.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/app/AppLoopMgr.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/FloatMessage.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/layout/TweenHelper.h"
#include "reserve/game/tutorial/guide/GuideWordPanels.h"

namespace Torvane::Game {
namespace {

using Engine::DragHandler;
namespace Input = Engine::Input;

constexpr float kScrollSeconds = 0.5f;

// Calls the given drag hook on each active handler of the target, with the current pointer
// position and movement. A missing target gets nothing.
void SendDrag(Handle<SceneObject> target, void (DragHandler::*hook)(const Engine::PointerEvent&)) {
    if (!target) return;
    const Engine::PointerEvent event{Input::GetPointerPosition(), Input::GetPointerDelta()};
    for (const auto& handler : target->GetComponents<DragHandler>()) {
        // Tested just before each call, because the hook of an earlier handler may have switched a
        // later one off.
        if (handler && handler.As<Engine::Component>()->IsActiveAndEnabled()) (*handler.*hook)(event);
    }
}

}  // namespace

void MyButtonClickHackCommand::OnPointerFrame(Handle<SceneObject> /*target*/) {
    if (Input::WasPointerReleased() && IsPointerOnTarget()) FinishWithClick();
}

void ButtonDragCommand::OnPointerFrame(Handle<SceneObject> target) {
    if (Input::WasPointerPressed()) {
        m_HasDown = true;
        SendDrag(target, &DragHandler::OnBeginDrag);
    }
    // A finger that was already down when the command began is ignored until the next press.
    if (!m_HasDown) return;
    // Updated before the hook is chosen, so the frame of the release sends OnEndDrag once and
    // later frames send nothing. The frame of the press sends OnBeginDrag and then OnDrag.
    m_HasDown = Input::IsPointerDown();
    SendDrag(target, m_HasDown ? &DragHandler::OnDrag : &DragHandler::OnEndDrag);
}

void HighlightUIsCommand::SetParam(const Args& pv) {
    if (pv.empty()) WarnInvalidParam();
    // Each parameter, from the first on, is a finder of its own.
    for (std::size_t i = 0; i < pv.size(); ++i) m_Finders.push_back(GuideParam::Finder(pv, i));
}

// Words

void WordsCommand::SetParam(const Args& pv) {
    if (pv.empty()) return WarnInvalidParam();
    m_NeedClose = GuideParam::Flag(pv, 0, true);
    // The whole list is kept, close flag included, because the panel reads its arguments by the
    // same positions.
    m_Params = pv;
}

void WordsCommand::Open(PanelType band) const { UIMgr::S()->OpenPanel(m_Panel, band, {}, m_Params); }

void WordsCommand::OnFinish(bool forceClean) {
    const auto panel = UIMgr::S()->FindPanel(m_Panel).As<GuideAnimPanel>();
    // Without a forced clean-up, a false first parameter leaves the panel open after the step.
    if (panel && (m_NeedClose || forceClean)) panel->Dismiss();
}

void MyGuideWordsCommand::OnStart() {
    constexpr std::size_t kBandParam = 4;
    // With four parameters or fewer the band is Top.
    const std::string band = m_Params.size() > kBandParam ? GuideParam::Text(m_Params, kBandParam) : "Top";
    if (band == "Top" || band == "Bottom") Open(band == "Top" ? PanelType::Top : PanelType::Bottom);
}

void FloatWordsCommand::SetParam(const Args& pv) {
    if (pv.empty()) Log::w("Init With Invalid Param.");
    m_Word = GuideParam::Text(pv, 0);
}

void FloatWordsCommand::OnStart() {
    // An empty key shows no toast, but the step is still completed, so the guide moves on.
    if (!m_Word.empty()) FloatMessage::S()->ShowMsg(TDLanguageTable::Get(m_Word));
    FinishStep();
}

// Features

void UpgradeWeaponCommand::SetParam(const Args& pv) {
    if (pv.empty()) WarnInvalidParam();
    m_Params = pv;
}

void UpgradeWeaponCommand::OnStart() { UIMgr::S()->OpenTopPanel(UIID::MyGuideUpgradeButtonPanel, {}, m_Params); }

void UpgradeWeaponCommand::OnFinish(bool /*forceClean*/) {
    // Closes the panel at every finish, forced or not, since this command has no parameter to keep
    // it open.
    UIMgr::S()->ClosePanelAsUIID(UIID::MyGuideUpgradeButtonPanel);
}

void GuideBoosterCommand::SetParam(const Args& pv) {
    if (pv.empty()) WarnInvalidParam();
    m_NeedClose = GuideParam::Flag(pv, 0, true);
    m_Offset = GuideParam::Offset(pv, 1);
}

void GuideBoosterCommand::OnStart() {
    using enum EventID;
    // Listens before it asks, since the suggestion may arrive while the request is still being
    // sent.
    Listen(this, &GuideBoosterCommand::OnSuggestion);
    Events::Send<DoGuideBoosterEvent>();
    // If the request already ended the step, listening for outcomes now would leave listeners on a
    // finished command.
    if (!isRunning()) return;
    for (const EventID outcome : {OnClickBoosterSuccess, OnLevelEnd, OnClearSuccess, OnGuideLevelEnd})
        ListenRaw(outcome, {this, &GuideBoosterCommand::OnOutcome});
}

void GuideBoosterCommand::OnSuggestion(const SuggestedBoosterEvent& event) {
    // Without a position no hand is shown, though the step goes on waiting for an outcome. The
    // leading true tells the panel that this is a place in the scene, which it has to convert for
    // the UI.
    if (const auto position = event.position)
        UIMgr::S()->OpenPanel(UIID::SimpleGuideHandPanel, {true, *position, m_Offset});
}

void GuideBoosterCommand::OnOutcome(int key, const Args& args) {
    const auto event = static_cast<EventID>(key);
    // A clear event without arguments doesn't count, and the step goes on waiting.
    if (event == EventID::OnClearSuccess && args.empty()) return;
    // The end of a level closes the hand even if the first parameter asked to keep it.
    if (event == EventID::OnLevelEnd || event == EventID::OnGuideLevelEnd)
        UIMgr::S()->ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
    FinishStep();
}

void GuideBoosterCommand::OnFinish(bool forceClean) {
    if (m_NeedClose || forceClean) UIMgr::S()->ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
}

void ShowGuideLineCommand::SetParam(const Args& pv) {
    if (pv.empty()) WarnInvalidParam();
    m_Params = GuideParam::Text(pv, 1);
}

void ShowGuideLineCommand::OnStart() {
    Events::Send(GuideLineEvent{true, m_Params});
    // The word may be added while the line is being shown, which would end the step before this
    // listener is needed.
    if (isRunning()) Listen(this, &ShowGuideLineCommand::OnAddWord);
}

void ShowGuideLineCommand::OnAddWord(const AddWordEvent& event) {
    // Other words leave the line up and the step open.
    if (event.word != m_Params) return;
    Events::Send(GuideLineEvent{false});
    FinishStep();
}

// Waiting

void ScreenTouchCommand::OnStart() { Engine::Gestures::TouchStarted().Add({this, &ScreenTouchCommand::OnTouch}); }

void ScreenTouchCommand::OnFinish(bool /*forceClean*/) {
    // Takes the same object and method as the Add in OnStart; left in place, the listener would
    // call a finished command at the next touch.
    Engine::Gestures::TouchStarted().Remove({this, &ScreenTouchCommand::OnTouch});
}

int WaitCommand::Post(Run<int> callback, float seconds) {
    return Timer::S()->Post2Really(std::move(callback), seconds);
}

void FinishStepCommand::OnStart() {
    m_TargetNode = FindTarget();
    // The target is looked up only once. If it isn't found, no check runs and this command doesn't
    // complete the step.
    if (m_TargetNode) AppLoopMgr::S()->onUpdate.Add({this, &FinishStepCommand::Check});
}

void FinishStepCommand::OnFinish(bool /*forceClean*/) {
    m_TargetNode = nullptr;
    AppLoopMgr::S()->onUpdate.Remove({this, &FinishStepCommand::Check});
}

void FinishStepCommand::Check() {
    // Keeps waiting only while the target exists and is inactive.
    if (m_TargetNode && !m_TargetNode->IsActiveInHierarchy()) return;
    // Has to be read before OnFinish, which clears the target. If the target has gone in the
    // meantime, the checks stop but the step isn't completed.
    const bool found = m_TargetNode != nullptr;
    // Unsubscribes first, so no further frame can check again. Running OnFinish a second time does
    // no harm, as it only clears and removes.
    OnFinish(false);
    if (found) FinishStep();
}

void ScrollMoveCommand::SetParam(const Args& pv) {
    // The base takes the target from the list; the second entry is this command's own.
    TargetCommand::SetParam(pv);
    m_Val = Helper::String2Float(GuideParam::Text(pv, 1));
}

void ScrollMoveCommand::OnStart() {
    const Handle<SceneObject> target = FindTarget();
    // A missing target, or one without a scroll area, means that nothing scrolls.
    if (const auto area = target ? target->GetComponent<Engine::ScrollArea>() : nullptr)
        TweenExtend::DoScrollVertical(area, m_Val, kScrollSeconds);
}

}  // namespace Torvane::Game
