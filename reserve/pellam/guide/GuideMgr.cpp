/*
 * Sorts the guide table into guides that can run now and guides that wait for another one, and
 * starts the waiting ones once their requirement is done. Progress lives in DataRecord, as a done
 * flag and a key step number for each guide, so it outlasts the objects held here. Progress comes
 * in through FinishStep and FinishGuide. FinishGuide may arrive while Track is still starting that
 * very guide, and the order of steps in Track and ReCheckUnTrackGuide allows for it.
 */
#include "reserve/pellam/guide/GuideMgr.h"

#include <ranges>

#include "pellam/save/DataRecord.h"
#include "pellam/tables/GuideTables.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "reserve/pellam/guide/Guide.h"
#include "reserve/pellam/guide/GuideCommands.h"
#include "reserve/pellam/guide/GuideNames.h"
#include "reserve/pellam/guide/GuideTriggers.h"
#include "reserve/pellam/guide/NodeFinders.h"

namespace Pellam {

void GuideMgr::OnSingletonInit() {
    InitGuideCommandFactory();
    InitGuideTriggerFactory();
    InitRuntimeParamFactory();

    using namespace GuideNames;
    RegisterEnum<kFirstEngineEventID, kLastEngineEventID>();
    RegisterEnum<kFirstSDKEventID, kLastSDKEventID>();
    RegisterEnum<kFirstEngineUI, kLastEngineUI>();
    RegisterEnum<kFirstSDKUI, kLastSDKUI>();
    // A method is found only under the class it is registered for, so guide data must ask for
    // HideSelfWithAnim under AbstractAnimPanel and for the other three under AbstractPanel.
    RegisterMethod<AbstractPanel>("CloseSelfPanel", &AbstractPanel::CloseSelfPanel);
    RegisterMethod<AbstractPanel>("HideSelfPanel", &AbstractPanel::HideSelfPanel);
    RegisterMethod<AbstractPanel>("ShowSelfPanel", &AbstractPanel::ShowSelfPanel);
    RegisterMethod<AbstractAnimPanel>("HideSelfWithAnim", &AbstractAnimPanel::HideSelfWithAnim);
}

void GuideMgr::InitGuideCommandFactory() {
    RegisterGuideCommand<ButtonHackCommand, DelayCommand, HighlightUICommand, GuideHandCommand, PlayAudioCommand,
                         EventPauseCommand, MonoFuncCall, OpenPanelCommand, ButtonCommand>();
}

void GuideMgr::InitGuideTriggerFactory() {
    RegisterGuideTrigger<TopPanelTrigger, UINodeVisibleTrigger, EventTrigger, EmptyTrigger>();
}

void GuideMgr::InitRuntimeParamFactory() { RegisterRuntimeParam<UINodeFinder, MonoFuncCall>(); }

bool GuideMgr::IsGuideFinish(int guideID) const { return DataRecord::S()->GetBool(GetGuideKey(guideID)); }

int GuideMgr::GetGuideLastStep(int guideID) const {
    // With key step 6 saved the answer is 6. With none saved and a first step of 101 it is 100, so
    // 101 itself still counts as unfinished.
    if (const int keyFrame = DataRecord::S()->GetInt(GetLastKeyStepKey(guideID)); keyFrame > 0) return keyFrame;
    const auto first = TDGuideStepTable::GetGuideFirstStep(guideID);
    return first ? first->id() - 1 : -1;
}

void GuideMgr::StartGuideTrack() {
    std::vector<std::shared_ptr<Guide>> guides;
    for (const auto& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        if (row->requireGuideId() <= 0 || IsGuideFinish(row->requireGuideId())) {
            guides.push_back(std::make_shared<Guide>(row->id()));
        } else {
            m_UnTrackingGuide.push_back(row);
        }
    }
    // All rows are sorted before the first guide starts, so one that ends at once finds the whole
    // waiting list. The last table row starts first.
    for (const auto& guide : std::views::reverse(guides)) Track(guide);
    ReCheckUnTrackGuide();
}

bool GuideMgr::Track(const std::shared_ptr<Guide>& guide) {
    // Listed before it starts, so that Retire can take out a guide that ends inside StartTrack.
    m_TrackingGuideList.push_back(guide);
    if (guide->StartTrack()) return true;
    Retire(*guide);
    return false;
}

void GuideMgr::Retire(const Guide& guide) {
    // The id is read before the erase below, which may drop the last reference to the guide.
    DataRecord::S()->SetBool(GetGuideKey(guide.guideID()), true);
    DataRecord::S()->Save();
    std::erase_if(m_TrackingGuideList, [&](const auto& tracked) { return tracked.get() == &guide; });
}

void GuideMgr::ReCheckUnTrackGuide() {
    for (bool again = true; std::exchange(again, false);) {
        // A guide that ends as soon as it is tracked comes back here, and takes rows out of the list.
        const auto waiting = m_UnTrackingGuide;
        for (const auto& row : std::views::reverse(waiting)) {
            // The row leaves the list before Track runs. If a nested call has already taken it,
            // nothing is erased and it is skipped, so no row starts twice.
            if (!IsGuideFinish(row->requireGuideId()) || !std::erase(m_UnTrackingGuide, row)) continue;
            // A guide that can't start counts as finished, which may free rows this round has
            // passed: if 3 needs 2 and 2 fails, 3 gets its turn in the next round.
            if (!Track(std::make_shared<Guide>(row->id()))) again = true;
        }
    }
}

void GuideMgr::FinishGuide(const Guide& guide) {
    Retire(guide);
    ReCheckUnTrackGuide();
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const int guideID = step.guide()->guideID();
    int keyFrame = 0;
    // With key frames 3 and 6, finishing step 5 gives 3. It is saved only if it is above the saved
    // one, so progress never moves back.
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(guideID)) {
        if (row->keyFrame() && row->id() <= step.stepID()) keyFrame = std::max(keyFrame, row->id());
    }
    if (keyFrame <= DataRecord::S()->GetInt(GetLastKeyStepKey(guideID))) return;
    DataRecord::S()->SetInt(GetLastKeyStepKey(guideID), keyFrame);
    DataRecord::S()->Save();
}

}  // namespace Pellam
