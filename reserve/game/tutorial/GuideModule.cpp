/*
 * Adds the game's names, triggers and commands to the framework's guide engine and then starts its
 * track. Registration has to come first, so that the track finds the classes its data names.
 */
#include "reserve/game/tutorial/GuideModule.h"

#include "game/core/UIID.h"
#include "pellam/save/AppConfig.h"
#include "reserve/game/tutorial/guide/GameCommands.h"
#include "reserve/game/tutorial/guide/GameTriggers.h"
#include "reserve/pellam/guide/GuideMgr.h"
#include "reserve/pellam/guide/GuideNames.h"

namespace Torvane::Game {

void GuideModule::StartGuide() {
    // Tested before the manager is fetched, so with guides switched off nothing is registered or
    // started.
    if (!AppConfig::S()->isGuideActive()) return;
    // The framework's classes come first, and keep their names.
    const auto guides = GuideMgr::S();
    // Covers the ids between these two bounds, so a new event id has to lie within them to be
    // known by name.
    GuideNames::RegisterEnum<kFirstEventID, kLastEventID>();
    GuideNames::RegisterEnum<kFirstUIID, kLastUIID>();
    InitCustomTrigger();
    InitCustomCommand();
    guides->StartGuideTrack();
}

void GuideModule::InitCustomTrigger() {
    // This list is the module's whole set of triggers; a new class has to be added here to be
    // registered.
    GuideMgr::RegisterGuideTrigger<UINodeInvisibleTrigger, ExpMaxTrigger, TaskCompleteTrigger,
                                   GuidePropertyCompleteTrigger, UICloseTrigger, LevelBeginTrigger, EnterSceneTrigger,
                                   BoosterTrigger>();
}

void GuideModule::InitCustomCommand() {
    GuideMgr::RegisterGuideCommand<ScreenTouchCommand, WaitCommand, HighlightUIsCommand, ButtonDragCommand,
                                   CharaWordsCommand, FloatWordsCommand, OpenTopPanelCommand, MyGuideWordsCommand,
                                   MyButtonHackCommand, MyButtonClickHackCommand, FinishGuideStageCommand,
                                   GuideBoosterCommand, FinishStepCommand>();
}

}  // namespace Torvane::Game
