#pragma once

#include <memory>
#include <string>

#include "pellam/kernel/Timer.h"
#include "pellam/resources/AbstractRes.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Pellam {

class ResLoader;

// One channel of the audio manager: a source, and the loader that holds its clip. A play ends by a real-time timer, not
// by the sound device, so it behaves the same when muted. Units are pooled; each play has an id that is never reused.
class AudioUnit final : public ICacheAble, public ICacheType, public std::enable_shared_from_this<AudioUnit> {
public:
    static constexpr int kNone = -1;
    // How long after the end of its clip a play counts as over.
    static constexpr float kEndMargin = 0.2f;

    static std::shared_ptr<AudioUnit> Allocate() { return ObjectPool<AudioUnit>::S()->Allocate(); }
    static std::shared_ptr<AudioUnit> GetAudioUnitByID(int id);

    // kNone while idle.
    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    // How often this play has reached its end.
    int playCount() const { return m_PlayCount; }
    Handle<Engine::AudioSource> audioSource() const { return m_Source; }
    // Whether it returns to the pool when its play is over.
    bool usedCache() const { return m_UsedCache; }
    void SetUsedCache(bool usedCache) { m_UsedCache = usedCache; }
    // When positive, the event that each end sends, with the unit.
    int customEventID() const { return m_CustomEventID; }
    void SetCustomEventID(int id) { m_CustomEventID = id; }
    // Called at each end.
    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    // Called once, however the play ends.
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }

    // Starts a new play as soon as the clip has loaded, unless that clip is playing already. A unit that has no source
    // gets one on `root`, muted unless `isEnable`. A name that can't be loaded releases the unit.
    void SetAudio(Handle<SceneObject> root, const std::string& name, bool loop, bool isEnable);
    // Sounds the clip again on top of itself, and puts the end off. Does nothing while the clip is loading.
    void PlayShoot();
    void Pause();
    void Resume();
    void Stop() { Release(); }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    void OnCacheReset() override { CleanResources(); }
    void Recycle2Cache() override;

private:
    void OnResLoadFinish(bool result, IRes& res);
    void PlayAudioClip();
    void StartEndTimer();
    void OnSoundPlayFinish(int tick);
    void OnResumeTimeTick(int tick);
    void CleanResources();
    void Release();

    int m_ID = kNone;
    std::string m_Name;
    std::shared_ptr<ResLoader> m_Loader;
    Handle<Engine::AudioSource> m_Source;
    std::shared_ptr<Engine::AudioClip> m_AudioClip;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    int m_TimeItemID = Timer::kNone;
    float m_LeftDelayTime = -1;
    int m_PlayCount = 0;
    int m_CustomEventID = kNone;
    bool m_IsLoop = false;
    bool m_IsPause = false;
    bool m_UsedCache = true;
    // Set while the last end is being announced. Playing again clears it, which calls off the release.
    bool m_IsEnding = false;
};

}  // namespace Pellam
