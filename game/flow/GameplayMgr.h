#pragma once

#include <memory>
#include <string>

#include "game/Common.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Pellam {
class SpritesHandler;
}

namespace Torvane::Game {

class PlayerInfoMgr;

// Turns the booted application into a running game, and then looks after the player's comings and goings: it rewards
// time away, stamps the record with the time played and saves it when the game may be about to end.
class GameplayMgr final : public TMonoSingleton<GameplayMgr> {
public:
    // Loads the record and starts every manager. Once in a run.
    void StartGameplay();
    void InitGameplay() { StartGameplay(); }

    // Offers the coins and credits the stamina of the time away. At the start of the run `isPauseCheck` is false.
    void CheckTimeReward(bool isPauseCheck);
    void PlayBGM(const std::string& name, float volume);
    bool CheckisOnline() const;
    void PlayOffTimeInter() {}

    bool isPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool playing) { m_IsPlaying = playing; }
    // Always null: the game takes its sprites from atlases.
    std::shared_ptr<SpritesHandler> GameSprHandler() const { return nullptr; }

private:
    void InitAudio();
    void InitGamePool();
    void StartTimeRecord();
    void OnGameTimeRecord(int count);
    void OnGamePauseChange(const PauseChangeEvent& event);
    void OnGameFocusChange(const FocusChangeEvent& event);
    void OnGameQuit(const QuitEvent& event);

    std::shared_ptr<PlayerInfoMgr> m_PlayInfoMgr;
    int m_GameplayTimer = 0;
    bool m_IsPlaying = false;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
