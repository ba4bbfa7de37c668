/*
 * Plays a clip and its one-shots through mixer voices, and follows by the clock whether the clip
 * is still playing. Play starts or resumes the voice and wakes OnUpdate, which adds up the time
 * played and goes to sleep when the state is no longer Playing. A kept voice may have ended long
 * ago; the mixer then no longer finds its serial and ignores the call.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace Engine {
namespace {

// By the time this many more have been fired, a shot's tail can't be heard any longer.
constexpr std::size_t kMostShots = 6;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::m_Clip);
    fields.Optional("loop", &AudioSource::m_Loop);
    fields.Optional("volume", &AudioSource::m_Volume);
    fields.Optional("pitch", &AudioSource::m_Pitch);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    Mixer::Stop(m_Voice);
    // The one-shots play on; only the clip's voice was stopped.
    m_State = State::Stopped;
    m_Clip = std::move(clip);
}

void AudioSource::SetLooping(bool loop) {
    m_Loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    ApplySettings();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Comes before the test for a clip, so that paused one-shots go on even in a source without
    // one.
    SetVoicesPaused(false);
    if (!m_Clip) return;
    // A paused clip keeps its voice and its time; one that is already playing starts over.
    if (m_State != State::Paused) {
        Mixer::Stop(m_Voice);
        m_Voice = Mixer::Start(m_Clip, {m_Volume, m_Pitch, m_Loop});
        m_Played = 0;
    }
    m_State = State::Playing;
    Wake(Hook::Update);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !IsActiveAndEnabled()) return;
    // The seventh shot pushes out the oldest, whether or not that has already ended.
    if (m_Shots.size() == kMostShots) {
        Mixer::Stop(m_Shots.front());
        m_Shots.erase(m_Shots.begin());
    }
    m_Shots.push_back(Mixer::Start(clip, {m_Volume, m_Pitch}));
}

void AudioSource::Pause() {
    // A stopped source stays stopped, so that the next Play starts a voice instead of resuming
    // one.
    if (m_State == State::Playing) m_State = State::Paused;
    SetVoicesPaused(true);
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    Mixer::Stop(m_Voice);
    for (Mixer::Voice shot : m_Shots) Mixer::Stop(shot);
    m_Shots.clear();
}

void AudioSource::OnUpdate() {
    if (m_State != State::Playing) return Sleep(Hook::Update);  // Until it plays.
    // At pitch 2, a clip of 10 seconds is over after 5. The clip can't be null here, since Play
    // needs one to set Playing and SetClip leaves that state.
    m_Played += Time::UnscaledDelta() * m_Pitch;
    if (m_Played < m_Clip->GetLength()) return;
    if (m_Loop) {
        m_Played = Repeat(m_Played, m_Clip->GetLength());
    } else {
        // The voice is left alone: the mixer frees it once its source has stopped.
        m_State = State::Stopped;
    }
}

void AudioSource::ApplySettings() {
    Mixer::Change(m_Voice, {m_Volume, m_Pitch, m_Loop});
    for (Mixer::Voice shot : m_Shots) Mixer::Change(shot, {m_Volume, m_Pitch});
}

void AudioSource::SetVoicesPaused(bool paused) {
    Mixer::SetPaused(m_Voice, paused);
    for (Mixer::Voice shot : m_Shots) Mixer::SetPaused(shot, paused);
}

}  // namespace Engine
