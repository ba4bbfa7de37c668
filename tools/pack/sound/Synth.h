#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Pack {

// One wave with its filters and its envelope. In `wave` and `sox`, "$2" stands for twice the note's frequency.
struct SoundTone {
    std::string wave;  // What SoX's synth effect takes after the length.
    std::string sox;   // Effects on the raw wave.
    float attack = 0.002f;
    std::optional<float> hold = 0;  // Nothing: for as long as the note lasts.
    float decay = 0;
    float gain = 0;  // In decibels.
    float pan = 0;
};

struct SoundNote {
    float start = 0;
    float length = 0;
    float frequency = 0;
    float strength = 1;
};

// Tones that sound together at every one of the notes.
struct SoundLayer {
    std::vector<SoundTone> tones;
    std::vector<SoundNote> notes;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    std::string effects;  // SoX effects on the mix.
    float tail = 0;       // Seconds of room for the effects to ring out.
    float level = -20;    // The loudness to reach, as MeasureLoudness gives it.
    float loop = 0;       // Above 0, the length of a sound whose end runs into its start.
    int channels = 1;
};

inline constexpr int kSoundRate = 44100;

// The recipe as a FLAC file, or Ogg Vorbis when it is long. The same recipe always gives the same bytes. Throws
// with SoX's complaint when it refuses a wave or an effect.
std::string RenderSound(const SoundRecipe& recipe, const std::filesystem::path& scratchFile);

// The loudest tenth of a second of interleaved samples, in decibels of full scale, leaving out the deep bass that
// a phone cannot play.
float MeasureLoudness(std::span<const float> samples, int channels);

}  // namespace Pack
