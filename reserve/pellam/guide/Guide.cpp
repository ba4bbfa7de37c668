/*
 * Drives a guide and its steps from table rows through one shared mechanism: load triggers, listen
 * to them while tracked, and react whenever their combined state is checked. When a guide's
 * triggers hold, it builds a step for each unfinished row and tracks them all. A ready step starts
 * its commands, and a command's completion travels back through OnCommandFinish to
 * Guide::OnStepFinish, which records the progress in GuideMgr and either tracks the steps again or
 * ends the guide. This whole path can run nested inside one call, so the state flags change before
 * anything else is called.
 */
#include "reserve/pellam/guide/Guide.h"

#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/tables/GuideTables.h"
#include "reserve/pellam/guide/GuideFactories.h"
#include "reserve/pellam/guide/GuideMgr.h"

namespace Pellam {
namespace {

void ReportStep(std::string_view moment, int stepID) {
    Log::i("#GuideStep {0}:{1}", moment, stepID);
    if (const auto analytics = DataAnalysisMgr::S()) analytics->CustomEvent("Guide", Format("{0}_{1}", moment, stepID));
}

}  // namespace

GuideTriggerHandler::Triggers GuideTriggerHandler::LoadTrigger(std::string_view context, std::string_view common) {
    return GuideConfigParamProcess::LoadTriggers(context, common);
}

bool GuideTriggerHandler::AreAllReady(const Triggers& triggers) {
    // An empty list counts as not ready, although all_of alone would accept it. Otherwise a guide
    // without jump triggers would be skipped.
    return !triggers.empty() && std::ranges::all_of(triggers, &ITrigger::isReady);
}

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.empty()) m_Trigger = GetTriggerArray();
        if (m_Trigger.empty()) return false;
        m_IsTracking = true;
        for (const auto& trigger : m_Trigger) {
            // A trigger may report from inside Start and so end the tracking. The remaining ones
            // must then stay unstarted, since StopTrack has already run.
            if (m_IsTracking) trigger->Start({this, &GuideTriggerHandler::OnTriggerEvent});
        }
    }
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!std::exchange(m_IsTracking, false)) return;
    for (const auto& trigger : m_Trigger) trigger->Stop();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (m_IsTracking) OnAllTriggerEvent(AreAllReady(m_Trigger));
}

// Steps

GuideTriggerHandler::Triggers GuideStep::GetTriggerArray() {
    const auto row = TDGuideStepTable::GetData(m_GuideStepID);
    return row ? LoadTrigger(row->trigger(), row->commonParam()) : Triggers();
}

std::vector<std::shared_ptr<AbstractGuideCommand>> GuideStep::LoadCommands() const {
    const auto row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row) return {};
    return GuideConfigParamProcess::LoadCommands(row->command(), row->commonParam());
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready == m_IsActive) return;
    if (!ready) return FinishCommands(true);
    const auto row = TDGuideStepTable::GetData(m_GuideStepID);
    const auto owner = guide();
    // A step held back here stays inactive, so the next check tries again. With a required step of
    // 3, a last finished id of 5 is enough, because ids are compared by order.
    if (row && owner && (row->requireStepId() <= 0 || owner->IsStepFinish(row->requireStepId()))) ActiveSelf();
}

void GuideStep::ActiveSelf() {
    if (m_Commands.empty()) m_Commands = LoadCommands();
    if (m_Commands.empty()) return;
    ReportStep("Start", m_GuideStepID);

    m_IsActive = m_IsStarting = true;
    for (const auto& command : m_Commands) {
        // An earlier command may have ended the step by way of another, and nothing would finish this one.
        if (!m_IsActive) break;
        // The step must be set before Start, because a command such as OpenPanelCommand completes
        // from inside it.
        command->SetGuideStep(std::static_pointer_cast<GuideStep>(shared_from_this()));
        command->Start();
    }
    m_IsStarting = false;
    if (std::exchange(m_IsCompletionDue, false)) OnCommandFinish();
}

void GuideStep::OnCommandFinish() {
    if (m_IsStarting) {
        m_IsCompletionDue = true;
    } else if (const auto owner = guide()) {
        owner->OnStepFinish(*this, false);
    }
}

void GuideStep::FinishCommands(bool forceClean) {
    m_IsActive = false;
    for (const auto& command : m_Commands) command->Finish(forceClean);
}

void GuideStep::Finish() {
    // Tracking ends first, so that a trigger changed by the commands' cleanup can't activate the
    // step again.
    StopTrack();
    if (!m_IsActive) return;
    FinishCommands(false);
    ReportStep("Finish", m_GuideStepID);
}

// Guides

bool Guide::CheckNeedJump() {
    const auto row = TDGuideTable::GetData(m_GuideId);
    // A guide without a row is skipped. The jump triggers are made afresh and only asked, never
    // started.
    return !row || AreAllReady(LoadTrigger(row->jumpTrigger(), row->commonParam()));
}

GuideTriggerHandler::Triggers Guide::GetTriggerArray() {
    const auto row = TDGuideTable::GetData(m_GuideId);
    return row ? LoadTrigger(row->trigger(), row->commonParam()) : Triggers();
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready) ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (std::exchange(m_IsActive, true)) return true;
    m_LastFinishStepID = GuideMgr::S()->GetGuideLastStep(m_GuideId);
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
        if (IsStepFinish(row->id())) continue;
        m_GuideSteps.push_back(std::make_shared<GuideStep>(row->id()));
        m_GuideSteps.back()->SetGuide(std::static_pointer_cast<Guide>(shared_from_this()));
    }
    if (m_GuideSteps.empty()) return false;

    Log::i("#Guide Start:{0}", m_GuideId);
    Events::Send(GuideIdChangeEvent{m_GuideId});
    TrackNextStep();
    return true;
}

void Guide::TrackNextStep() {
    // StartTrack can complete a step and come back here, or empty m_GuideSteps through ClearSelf.
    // An index checked against the current size, and a copied pointer, survive both.
    for (std::size_t i = 0; i < m_GuideSteps.size(); ++i) {
        const auto step = m_GuideSteps[i];
        if (IsStepFinish(step->stepID())) {
            step->Finish();
        } else {
            // For a step already tracked this only checks the triggers again, which starts one
            // whose required step has just finished.
            step->StartTrack();
        }
    }
}

void Guide::OnStepFinish(const GuideStep& step, bool forceFinishAllSteps) {
    if (!m_IsActive) return;
    // The mark never moves back: if step 5 finishes before step 4, a later completion of 4 leaves
    // it at 5.
    if (!IsStepFinish(step.stepID())) {
        m_LastFinishStepID = step.stepID();
        GuideMgr::S()->FinishStep(step);
    }
    const auto last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    if (!forceFinishAllSteps && last && last->id() != m_LastFinishStepID) return TrackNextStep();

    // Keeps the guide alive to the end of this method, since m_GuideId is still read after
    // FinishGuide.
    const auto self = shared_from_this();
    ClearSelf();
    GuideMgr::S()->FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
}

void Guide::ClearSelf() {
    StopTrack();
    m_IsActive = false;
    for (const auto& step : std::exchange(m_GuideSteps, {})) step->Finish();
}

}  // namespace Pellam
