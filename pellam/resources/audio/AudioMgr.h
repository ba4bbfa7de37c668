#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

class AudioUnit;

// Plays the music on a channel of its own and sounds on pooled ones, by resource name. Clips load over frames.
//
// Each play has an id; -1 means that nothing was started, and a call with the id of a play that is over answers false.
// A play that is switched off is silent but otherwise runs its course. Main thread only.
class AudioMgr final : public TMonoSingleton<AudioMgr> {
public:
    using AudioUnit = Pellam::AudioUnit;

    static constexpr std::string_view kSingletonPath = "[Tools]/AudioMgr";
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    void OnSingletonInit() override;

    // At each end, `callBack` gets the id, and a positive `customEventID` is sent with the std::shared_ptr<AudioUnit>.
    // Asking for the music that is playing doesn't restart it.
    int PlayBg(const std::string& name, bool loop = true, Run<int> callBack = {}, int customEventID = -1);
    int PlaySound(const std::string& name, bool loop = false, Run<int> callBack = {}, int customEventID = -1);
    // For rapid fire: every shot of one name sounds on the same channel, under the same id.
    int PlaySoundShoot(const std::string& name);
    // One at a time: while that name plays, the new play either replaces it or is refused.
    int PlaySoundSingleton(const std::string& name, bool replace);

    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> l);
    int GetBGID() const;

    // The player's switches, kept in the preferences.
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool enable);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void SetIsMusicEnable(bool enable);

    // Once set, how many sound channels may ever be made: any number for 0, no more for less.
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int count);

private:
    int Play(AudioUnit& unit, bool isEnable, const std::string& name, bool loop, Run<int> callBack, int customEventID);
    int PlayAsSingleton(const std::string& name);
    void OnSingleAudioFinish(int id);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    std::shared_ptr<AudioUnit> m_MainUnit;
    std::map<std::string, std::shared_ptr<AudioUnit>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Pellam
