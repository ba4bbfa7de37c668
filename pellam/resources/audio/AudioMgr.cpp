/*
 * Starts music on one permanent unit and sounds on units from a pool, then controls them by id.
 * Both kinds of play go through Play, which has the unit load its clip and then attaches the
 * listeners. Calls by id look the unit up among the active ones. m_SingletonSoundMap tracks the
 * sounds that share a channel or may play only once at a time, and each unit's stop listener
 * removes its entry.
 */
#include "pellam/resources/audio/AudioMgr.h"

#include <utility>

#include "engine/app/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "pellam/resources/audio/AudioUnit.h"

namespace Pellam {
namespace {

// Calls a method of the unit that has this id. True means only that the unit was found: pausing
// twice answers true both times. The local pointer keeps the unit alive even if the call takes it
// out of the active table.
template <class Method, class... Values>
bool CallUnit(int id, Method method, Values... values) {
    const std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (unit) std::invoke(method, *unit, std::move(values)...);
    return unit != nullptr;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
    // A preference that was never stored reads as 1, so sound and music start switched on.
    m_IsSoundEnable = Engine::Prefs::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Engine::Prefs::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S()->Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    // Keeps this unit out of the pool when a tune ends, so the same unit and audio source serve
    // all music.
    m_MainUnit->SetUsedCache(false);
}

int AudioMgr::Play(AudioUnit& unit, bool isEnable, const std::string& name, bool loop, Run<int> callBack,
                   int customEventID) {
    unit.SetAudio(GetObject(), name, loop, isEnable);
    // The listener and event must follow SetAudio, which wipes them when it starts a new play. If
    // the same music is already playing, the id stays and these two replace the earlier ones.
    if (unit.id() != AudioUnit::kNone) {
        unit.SetOnFinishListener(std::move(callBack));
        unit.SetCustomEventID(customEventID);
    }
    return unit.id();
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    return Play(*m_MainUnit, m_IsMusicEnable, name, loop, std::move(callBack), customEventID);
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    // An empty name is turned away before a unit is taken from the pool.
    const std::shared_ptr<AudioUnit> unit = name.empty() ? nullptr : AudioUnit::Allocate();
    return unit ? Play(*unit, m_IsSoundEnable, name, loop, std::move(callBack), customEventID) : AudioUnit::kNone;
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
    const auto playing = m_SingletonSoundMap.find(name);
    if (playing == m_SingletonSoundMap.end()) return PlayAsSingleton(name);
    // Adds a shot on the channel in use. While its clip is still loading, PlayShoot does nothing,
    // but the id is returned all the same.
    playing->second->PlayShoot();
    return playing->second->id();
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    if (const auto playing = m_SingletonSoundMap.find(name); playing != m_SingletonSoundMap.end()) {
        if (!replace) return AudioUnit::kNone;
        // The iterator must not be used after this, since the stop listener may erase its entry.
        Stop(playing->second->id());
    }
    return PlayAsSingleton(name);
}

int AudioMgr::PlayAsSingleton(const std::string& name) {
    const int id = PlaySound(name);
    // Finds nothing when the play was refused or is over already, so no finished unit enters the
    // map.
    if (const auto unit = AudioUnit::GetAudioUnitByID(id)) {
        unit->SetOnStopListener({this, &AudioMgr::OnSingleAudioFinish});
        m_SingletonSoundMap[name] = unit;
    }
    return id;
}

void AudioMgr::OnSingleAudioFinish(int id) {
    // Works because CleanResources calls the stop listener before it clears the id and the name,
    // which is the key to erase.
    const auto unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return Log::e("WTF! Not Impossible.");
    m_SingletonSoundMap.erase(unit->audioName());
}

bool AudioMgr::Pause(int id) { return CallUnit(id, &AudioUnit::Pause); }

bool AudioMgr::Resume(int id) { return CallUnit(id, &AudioUnit::Resume); }

bool AudioMgr::Stop(int id) { return CallUnit(id, &AudioUnit::Stop); }

bool AudioMgr::SetVolume(int id, float volume) { return CallUnit(id, &AudioUnit::SetVolume, volume); }

bool AudioMgr::SetPitch(int id, float pitch) { return CallUnit(id, &AudioUnit::SetPitch, pitch); }

bool AudioMgr::SetOnFinishListener(int id, Run<int> l) {
    return CallUnit(id, &AudioUnit::SetOnFinishListener, std::move(l));
}

int AudioMgr::GetBGID() const { return m_MainUnit->id(); }

void AudioMgr::SetIsSoundEnable(bool enable) {
    if (std::exchange(m_IsSoundEnable, enable) == enable) return;
    Engine::Prefs::SetInt(SOUND_STATE_RECORD_KEY, enable ? 1 : 0);
    for (const auto& source : Object().GetComponents<Engine::AudioSource>()) {
        // The music source sits on the same object, so it is skipped. Idle sources must be
        // switched too, because SetAudio applies the switch only when it creates a source.
        if (source != m_MainUnit->audioSource()) source->SetEnabled(enable);
    }
}

void AudioMgr::SetIsMusicEnable(bool enable) {
    if (std::exchange(m_IsMusicEnable, enable) == enable) return;
    Engine::Prefs::SetInt(MUSIC_STATE_RECORD_KEY, enable ? 1 : 0);
    // There is no source until the first music is played. That one then takes its state from
    // m_IsMusicEnable.
    if (const auto source = m_MainUnit->audioSource()) source->SetEnabled(enable);
}

void AudioMgr::SetMaxPlaySoundCount(int count) {
    if (std::exchange(m_MaxPlaySoundCount, count) == count) return;
    m_MaxCacheSoundCount = std::max(m_MaxCacheSoundCount, count);
    ObjectPool<AudioUnit>::S()->SetMaxCreateCount(count);
}

}  // namespace Pellam
