/*
 * Brings gameplay up in a fixed order, and then keeps the player's record current. A repeating
 * timer stamps the time of play and saves the record, and losing focus or quitting saves it too.
 * The next start, or the next return from a pause, measures the absence from that stamp, to offer
 * offline earnings and bring stamina up to date.
 */
#include "game/flow/GameplayMgr.h"

#include <algorithm>

#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/StartTrace.h"
#include "engine/app/Prefs.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/flow/SceneLogic.h"
#include "game/screens/home/TaskMgr.h"
#include "game/tables/TableModule.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/fx/EffectControl.h"
#include "pellam/kernel/CustomExtensions.h"
#include "pellam/kernel/EventIds.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/resources/audio/SoundButton.h"
#include "pellam/tables/TDConst.h"
#include "pellam/ui/UIMgr.h"
#include "platform/system/Device.h"

namespace Torvane::Game {
namespace {

constexpr float kTimeRecordSeconds = 60;
// A shorter absence earns no coins.
constexpr int kShortBreakSeconds = 300;

// Negative when the clock has been set back. A stamp that can't be read counts as long ago.
int SecondsSince(const std::string& stamp) {
    const auto milliseconds = [](const std::string& text) {
        return static_cast<double>(Base::ParseInt64(text).value_or(0));
    };
    // Both stamps are in milliseconds: 1,000,000 now against 400,000 then gives 600 seconds.
    return Base::ToInt((milliseconds(CustomExtensions::GetTimeStamp()) - milliseconds(stamp)) / 1000);
}

}  // namespace

void GameplayMgr::StartGameplay() {
    const Base::StartTrace::Step step("gameplay start");
    UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    // Made before CheckTimeReward, which reads and writes the record through
    // PlayerInfoMgr::data().
    m_PlayInfoMgr = [] {
        const Base::StartTrace::Step reading("the record");
        return std::make_shared<PlayerInfoMgr>();
    }();
    m_Events.Listen(this, &GameplayMgr::OnGamePauseChange);
    m_Events.Listen(this, &GameplayMgr::OnGameFocusChange);
    m_Events.Listen(this, &GameplayMgr::OnGameQuit);
    // False marks the start of the run, so this call also starts the timer that stamps the record.
    CheckTimeReward(false);
    InitAudio();
    InitGamePool();
    TestGuideMgr::S()->Init();
    SceneLogicMgr::S()->Init({{SceneEnum::Boots, std::make_shared<SceneBoots>()},
                              {SceneEnum::Home, std::make_shared<SceneHome>()},
                              {SceneEnum::FpsMap01, std::make_shared<SceneFps>()}});
    PropMgr::S()->Init();
    TaskMgr::S()->Init();
}

void GameplayMgr::CheckTimeReward(bool isPauseCheck) {
    const std::string& lastPlayed = PlayerInfoMgr::data()->lastPlayTimeString;
    // Without a stamp there is no absence to measure, so both the panel and the stamina are
    // skipped.
    if (!lastPlayed.empty() && lastPlayed != "0") {
        const int awaySeconds = SecondsSince(lastPlayed);
        Log::i(awaySeconds);
        // Until the tutorial's second fight the player has no factory that could have earned anything.
        if (awaySeconds > kShortBreakSeconds && Engine::Prefs::GetInt("test_guide_7") >= 1) {
            // An absence of 7200 seconds is passed on as 3600, one of 301 as it is, and one of
            // exactly 300 opens nothing.
            UIMgr::S()->OpenTopPanel(UIID::OfflineRewardsPanel, nullptr,
                                     Args{std::min(awaySeconds, Define::MAX_OFFLINE_TIME)});
        }
        // Outside the check above, so it also runs after breaks too short to earn coins.
        PropMgr::S()->ResetOfflineSamina();
    }
    // Comes last because it overwrites the stamp that the absence was measured from. After a pause
    // the timer is already running, and another would repeat its work.
    if (!isPauseCheck) StartTimeRecord();
}

void GameplayMgr::InitAudio() {
    PlayBGM("BGM", 1);
    SoundButton::SetDefaultClickSound(TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON));
}

void GameplayMgr::PlayBGM(const std::string& name, float volume) {
    AudioMgr::S()->PlayBg(name, true);
    // Set after PlayBg, since the volume goes to the track that GetBGID names by then.
    AudioMgr::S()->SetVolume(AudioMgr::S()->GetBGID(), volume);
}

bool GameplayMgr::CheckisOnline() const { return Platform::Device::IsNetworkReachable(); }

void GameplayMgr::InitGamePool() { EffectControl::S()->InitEffectControl(); }

void GameplayMgr::StartTimeRecord() {
    // Stamps and saves at once, without waiting for the timer.
    OnGameTimeRecord(0);
    m_GameplayTimer =
        Timer::S()->Post2Really({this, &GameplayMgr::OnGameTimeRecord}, kTimeRecordSeconds, Timer::kForever);
}

void GameplayMgr::OnGameTimeRecord(int /*count*/) {
    // Stamped before the save below, so that the save includes it.
    PlayerInfoMgr::data()->SetLastPlayTime(CustomExtensions::GetTimeStamp());
    // Called on each tick, so a run that lasts past a change of day reaches it too.
    PlayerInfoMgr::data()->ResetDailyParams();
    PlayerInfoMgr::Save(false);
}

void GameplayMgr::OnGamePauseChange(const PauseChangeEvent& event) {
    // True means the pause is beginning; the absence is checked only on the return.
    if (event.value) return;
    Log::i("Game Unpause.");
    CheckTimeReward(true);
}

void GameplayMgr::OnGameFocusChange(const FocusChangeEvent& event) {
    // Saves without renewing the stamp, which stays as the timer last set it.
    if (!event.value) PlayerInfoMgr::Save(false);
}

void GameplayMgr::OnGameQuit(const QuitEvent& /*event*/) { PlayerInfoMgr::Save(false); }

}  // namespace Torvane::Game
