/*
 * Runs one play of a clip at a time, from loading to release. SetAudio gives the play an id and
 * starts the load; OnResLoadFinish leads to PlayAudioClip, which starts the source and a timer for
 * the clip's end. OnSoundPlayFinish then tells the listeners and releases the unit unless it
 * loops. CleanResources resets everything that belongs to a play, both before a new one and on
 * release.
 */
#include "pellam/resources/audio/AudioUnit.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/resources/ResLoader.h"

namespace Pellam {
namespace {

// The table's pointers keep units alive while they play. Ids count upwards and aren't handed out
// again, so an old id doesn't reach a later play on the same unit.
struct ActiveUnits : TSingleton<ActiveUnits> {
    std::unordered_map<int, std::shared_ptr<AudioUnit>> byId;
    int lastId = 0;
};

}  // namespace

std::shared_ptr<AudioUnit> AudioUnit::GetAudioUnitByID(int id) {
    const auto& units = ActiveUnits::S()->byId;
    const auto found = units.find(id);
    return found == units.end() ? nullptr : found->second;
}

void AudioUnit::SetAudio(Handle<SceneObject> root, const std::string& name, bool loop, bool isEnable) {
    // Asking for the current name changes nothing, except from a finish listener: m_IsEnding is
    // set by then, and the clip starts afresh as a new play.
    if (name.empty() || (name == m_Name && !m_IsEnding)) return;
    if (!m_Source) {
        m_Source = root->AddComponent<Engine::AudioSource>();
        m_Source->SetEnabled(isEnable);
    }

    std::string newName = name;  // It may be a reference to our own.
    // Moved out first, or CleanResources would recycle it before the new clip is queued.
    std::shared_ptr<ResLoader> previous = std::move(m_Loader);
    CleanResources();
    const int id = m_ID = ++ActiveUnits::S()->lastId;
    ActiveUnits::S()->byId.emplace(id, shared_from_this());
    m_Name = std::move(newName);
    m_IsLoop = loop;

    m_Loader = ResLoader::Allocate("AudioUnit");
    const bool isQueued = m_Loader->Add2Load(m_Name, {this, &AudioUnit::OnResLoadFinish});
    // Only now, so that what both clips need isn't unloaded in between.
    ResLoader::RecycleAndClear(previous);
    if (!isQueued) Release();
    // Release resets m_ID and m_Loader, so after a failed queueing this no longer matches and the
    // null loader isn't touched.
    if (m_ID == id) m_Loader->LoadAsync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes& res) {
    // Ignores the result of a load that belongs to an earlier name.
    if (res.name() != m_Name) return;
    m_AudioClip = res.asset<Engine::AudioClip>();
    if (result && !m_AudioClip) Log::e("Asset Is Invalid AudioClip:{0}", m_Name);
    // Called after a failure too: without a clip it releases the unit, which ends the play and
    // frees its id.
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    if (!m_Source || !m_AudioClip) return Release();
    m_Source->SetClip(m_AudioClip);
    m_Source->SetLooping(m_IsLoop);
    StartEndTimer();
    m_Source->Play();
}

void AudioUnit::StartEndTimer() {
    Timer::CancelAndClear(m_TimeItemID);
    if (const Handle<Timer> timer = Timer::S()) {
        m_TimeItemID = timer->Post2Really({this, &AudioUnit::OnSoundPlayFinish}, m_AudioClip->GetLength() + kEndMargin,
                                          m_IsLoop ? Timer::kForever : 1);
    }
}

void AudioUnit::OnSoundPlayFinish(int /*tick*/) {
    ++m_PlayCount;
    // Set before the listeners run, as one of them may start a new play on this unit. That clears
    // the flag again, so the last line doesn't release the new play.
    m_IsEnding = !m_IsLoop;
    // Copied because a listener that stops or restarts the unit resets the field.
    const int eventID = m_CustomEventID;
    // Guarded, or a listener that throws would keep the unit for ever.
    if (m_OnFinishListener) ERunner::Run(m_OnFinishListener, int{m_ID});
    if (eventID > 0) EventSystem::S()->SendGuarded(eventID, {shared_from_this()});
    if (m_IsEnding) Release();
}

void AudioUnit::PlayShoot() {
    if (!m_AudioClip) return;
    m_IsEnding = false;
    // Each shot pushes the end back, so the unit outlives the last one. For a clip of 1 s, shots
    // at 0 and 0.5 s put the end at 1.5 s plus kEndMargin.
    StartEndTimer();
    m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Pause() {
    if (std::exchange(m_IsPause, true)) return;
    // -1 means that no end timer was pending, for instance because the clip is still loading.
    // Resume then sets none.
    m_LeftDelayTime = -1;
    if (const auto end = Timer::TimeItem::GetTimeItemByID(m_TimeItemID)) {
        // An end due at 12.0 with the clock at 9.5 leaves 2.5 s. The floor of 0 keeps an overdue
        // end from looking like the -1 above.
        m_LeftDelayTime = std::max(0.0f, end->sortScore() - Timer::S()->currentUnScaleTime());
        Timer::CancelAndClear(m_TimeItemID);
    }
    m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!std::exchange(m_IsPause, false)) return;
    if (m_LeftDelayTime >= 0) {
        Timer::CancelAndClear(m_TimeItemID);
        m_TimeItemID = Timer::S()->Post2Really({this, &AudioUnit::OnResumeTimeTick}, m_LeftDelayTime);
    }
    m_Source->Play();
}

void AudioUnit::OnResumeTimeTick(int tick) {
    const int id = m_ID;
    OnSoundPlayFinish(tick);
    // The resumed timer covered only the rest of one round, so a loop goes back to full-length
    // ones here. The id shows whether a listener has stopped or replaced the play meanwhile.
    if (m_ID == id && m_IsLoop && !m_IsPause) StartEndTimer();
}

void AudioUnit::SetVolume(float volume) {
    if (m_Source) m_Source->SetVolume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (m_Source) m_Source->SetPitch(pitch);
}

void AudioUnit::CleanResources() {
    // Runs first, while the id, the table entry and the name are still there for the listener to
    // use. The field is emptied before the call, so a nested cleanup can't call it again.
    std::exchange(m_OnStopListener, nullptr)(m_ID);
    ActiveUnits::S()->byId.erase(std::exchange(m_ID, kNone));
    Timer::CancelAndClear(m_TimeItemID);
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_CustomEventID = kNone;
    m_IsPause = false;
    m_IsEnding = false;

    if (m_Source) {
        m_Source->Stop();
        if (m_Source->GetClip() == m_AudioClip) m_Source->SetClip(nullptr);
    }
    // The source is kept for the next play, which must not inherit this one's volume and pitch.
    SetVolume(1);
    SetPitch(1);
    m_AudioClip = nullptr;
    ResLoader::RecycleAndClear(m_Loader);
}

void AudioUnit::Release() {
    // The active table may hold the last pointer to this unit, which CleanResources erases.
    // Without this one the unit could be destroyed halfway.
    const auto self = shared_from_this();
    CleanResources();
    if (m_UsedCache) Recycle2Cache();
}

void AudioUnit::Recycle2Cache() {
    // If the pool doesn't take the unit back, its audio source is destroyed, as it would otherwise
    // stay on the root object.
    if (!cacheFlag() && !ObjectPool<AudioUnit>::S()->Recycle(shared_from_this()))
        Engine::Destroy(std::exchange(m_Source, nullptr));
}

}  // namespace Pellam
