#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The sound device, and the only code that knows OpenAL. It opens the device when the first sound is played; when
// there is none it warns once, and from then on everything here does nothing, as it does in a simulated run.
// Main thread only.
namespace Engine::Mixer {

// Names one sounding of a clip. It is harmless to use after that has ended.
struct Voice {
    unsigned serial = 0;
};

struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// When every voice is busy, the oldest that doesn't loop gives way.
Voice Start(const std::shared_ptr<AudioClip>& clip, Settings settings);
void Change(Voice voice, Settings settings);
void SetPaused(Voice voice, bool paused);
// Fades out over a few frames, since a cut would click.
void Stop(Voice voice);

// Once a frame.
void Update();
// Holds everything while the application is in the background.
void SetSuspended(bool suspended);
void Close();

// Closes the device, and makes the next sound open the system's even in a simulated run.
void UseDevice();
// Closes the device and mixes into memory instead, for Capture to read.
void UseCapture();
inline constexpr int kCaptureRate = 44100;
// Mixes that much more sound, and gives its left and right samples in turn.
std::vector<float> Capture(float seconds);

}  // namespace Engine::Mixer
