#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Plays one clip, and any number of one-shots on top of it. Sound has no place in the world and ignores the time
// scale. Enabling a source that holds a clip starts it; disabling it stops all it plays, and while disabled it
// plays nothing. What it reports comes from the clock, so it is the same with and without a sound device.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<AudioClip>& GetClip() const { return m_Clip; }
    // A different clip stops the one that is playing, and waits for Play.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool loop);
    // From 0 to 1. Like the pitch, it also applies to the one-shots.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    // The speed of play: 2 is an octave up.
    float GetPitch() const { return m_Pitch; }
    void SetPitch(float pitch);

    // Goes on after Pause; otherwise starts the clip from its beginning.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    // These two also hold for the one-shots.
    void Pause();
    void Stop();

    // Whether the clip is sounding, one-shots aside.
    bool IsPlaying() const { return m_State == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override { Play(); }
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override { Mixer::SetSuspended(paused); }

    void ApplySettings();
    void SetVoicesPaused(bool paused);

    std::shared_ptr<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;

    State m_State = State::Stopped;
    float m_Played = 0;
    Mixer::Voice m_Voice;
    std::vector<Mixer::Voice> m_Shots;  // The oldest first.
};

}  // namespace Engine
