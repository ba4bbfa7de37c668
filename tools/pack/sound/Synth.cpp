/*
 * Renders a sound recipe by running SoX as a child process and passing raw float samples through
 * its pipes. RenderSound drives the stages: each tone is synthesised and shaped by an envelope,
 * the notes are mixed, the effects run over the mix, and the result is looped or faded, brought to
 * its loudness and encoded. Samples are interleaved throughout, so a length in frames has to be
 * multiplied by the channels before it is used as an index. Problems surface as exceptions, among
 * them silence, which can't be scaled to a peak.
 */
#include "tools/pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <stdexcept>

#include "base/File.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "tools/pack/Importer.h"

namespace Pack {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
// A decay falls by this much, and is then pulled the rest of the way to silence.
constexpr float kDecayDecibels = -45;
// SoX clips at full scale between effects, so it is given quiet signals.
constexpr float kPeakIntoEffects = 0.25f;
// Scales the raw wave to a tenth before a tone's own effects. The SetPeak in RenderTone makes up
// for it afterwards.
constexpr std::string_view kWaveHeadroom = "gain -20";
// Peaks above the knee are rounded off so that they stay below the ceiling.
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.85f;
constexpr float kFadeInSeconds = 0.0005f;
constexpr float kFadeOutSeconds = 0.02f;
constexpr float kLongestLosslessSeconds = 8;

// Counts frames, which are samples of one channel.
std::size_t ToFrames(float seconds) { return static_cast<std::size_t>(std::llround(double{seconds} * kSoundRate)); }
float ToFactor(float decibels) { return std::pow(10.0f, decibels / 20); }

// A view of the vector's own memory, valid only until the vector is resized or destroyed.
std::string_view AsBytes(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

std::vector<std::string> MakeCommand(const std::string& arguments) {
    // -R repeats the noise from run to run, and -D leaves silence undithered.
    std::vector<std::string> words = Base::Split("sox -R -D -V1 " + arguments, ' ');
    // Double spaces, as an empty list of effects leaves behind, would otherwise become empty
    // arguments.
    std::erase(words, "");
    return words;
}

std::string RawFormat(int channels) { return Base::Format("-t f32 -r {0} -c {1}", kSoundRate, channels); }

// Without an input this is for commands that generate their own signal. SoX has to be told to
// write 32-bit floats, as RawFormat does, since the output is copied bit by bit.
Samples RunSox(const std::string& arguments, const Samples& input = {}) {
    const std::string bytes = RunProgram(MakeCommand(arguments), AsBytes(input));
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Scales by the largest magnitude, so positive and negative peaks count alike.
void SetPeak(Samples& samples, float wanted) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("The sound, or one of its layers, is silent");
    for (float& sample : samples) sample *= wanted / peak;
}

// For a note of 220 Hz, "sine $2/$1" is cut into "sine ", "2/" and "1", and becomes "sine
// 440.000/220.000".
std::string FillInFrequencies(std::string_view text, float frequency) {
    const std::vector<std::string> pieces = Base::Split(text, '$');
    std::string result = pieces[0];
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        // The search finds nothing when the number runs to the end of the piece, and the minimum
        // then stands for that end.
        const std::size_t end = std::min(piece.find_first_not_of("0123456789."), piece.size());
        const auto multiple = Base::ParseFloat(piece.substr(0, end));
        if (!multiple || frequency == 0)
            throw std::runtime_error("'$' needs a number after it and a note with a pitch");
        result += Base::ToString(*multiple * frequency, "F3") + piece.substr(end);
    }
    return result;
}

// SoX gets the phase of a falling sweep wrong for every wave but the sine, so it is made rising and turned round.
std::string MendFallingSweep(const std::string& wave) {
    // "square 800/200" becomes four words and is given back as "square 200/800 reverse". Anything
    // of another form, such as a steady pitch, passes unchanged.
    const std::vector<std::string> words = Base::Split(Base::Replace(wave, "/", " / "), ' ');
    const bool falling =
        words.size() == 4 && words[2] == "/" && Base::ParseFloat(words[1]) > Base::ParseFloat(words[3]);
    return falling ? Base::Format("{0} {1}/{2} reverse", words[0], words[3], words[1]) : wave;
}

// Rises along half a cosine from 0 to 1, stays there for the hold, and then falls evenly in
// decibels.
float GetEnvelope(float time, float attack, float hold, float decay) {
    if (time < attack) return (1 - std::cos(kPi * time / attack)) / 2;
    const float fallen = std::max(0.0f, time - attack - hold) / decay;
    // The second term grows from 0 to exactly what the first has left at the end. Halfway through
    // the decay the value is about 0.075 - 0.003 = 0.072, and at its end it is 0.
    return ToFactor(kDecayDecibels * fallen) - ToFactor(kDecayDecibels) * fallen;
}

Samples RenderTone(const SoundTone& tone, const SoundNote& note) {
    // When the hold follows the note, attack and hold together fill its length and the decay
    // begins where the note ends. A note shorter than the attack gets no hold.
    const float hold = tone.hold.value_or(std::max(0.0f, note.length - tone.attack));
    const std::size_t frames = ToFrames(tone.attack + hold + tone.decay);
    // The "s" after the length makes SoX count it in samples instead of seconds.
    Samples samples = RunSox(Base::Format("-r {0} -c 1 -n {1} - synth {2}s {3} {4} {5}", kSoundRate, RawFormat(1),
                                          frames, MendFallingSweep(FillInFrequencies(tone.wave, note.frequency)),
                                          kWaveHeadroom, FillInFrequencies(tone.sox, note.frequency)));
    // The tone's effects may change the length, and the loop below needs exactly this many
    // samples.
    samples.resize(frames);
    SetPeak(samples, ToFactor(tone.gain));
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] *= GetEnvelope(static_cast<float>(i) / kSoundRate, tone.attack, hold, tone.decay);
    }
    return samples;
}

void AddNote(Samples& mix, std::size_t channels, const Samples& tone, const SoundNote& note, float pan) {
    const std::size_t start = ToFrames(note.start);
    mix.resize(std::max(mix.size(), (start + tone.size()) * channels));
    // Maps the pan from -1..1 to 0..90 degrees. The squares of cosine and sine add up to 1, so the
    // power stays the same wherever the tone is placed; in the middle both gains are about 0.71.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const float gain = note.strength * (channel == 0 ? std::cos(angle) : std::sin(angle));
        for (std::size_t i = 0; i < tone.size(); ++i) mix[(start + i) * channels + channel] += tone[i] * gain;
    }
}

Samples MixLayers(const SoundRecipe& recipe) {
    Samples mix;
    for (const SoundLayer& layer : recipe.layers) {
        for (const SoundTone& tone : layer.tones) {
            // Kept for one tone only, as the key doesn't say which tone it belongs to.
            std::map<std::pair<float, float>, Samples> rendered;
            for (const SoundNote& note : layer.notes) {
                // Start and strength are left out because AddNote applies them. The length matters
                // only to a tone whose hold follows the note.
                Samples& samples = rendered[{note.frequency, tone.hold ? 0 : note.length}];
                if (samples.empty()) samples = RenderTone(tone, note);
                AddNote(mix, recipe.channels, samples, note, recipe.channels == 1 ? 0 : tone.pan);
            }
        }
    }
    return mix;
}

// What rings on past the end is heard at the start, as it would be on the second time round.
void WrapRound(Samples& samples, std::size_t length) {
    // With a length of 4, samples 4 to 9 are added to 0, 1, 2, 3, 0 and 1. The length must be a
    // multiple of the channels, or left and right would mix.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Two straight ramps, of about 22 frames at the start and 882 at the end. The first and the last
// frame become 0.
void FadeEnds(Samples& samples, std::size_t channels) {
    const std::size_t frames = samples.size() / channels;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t frame = i / channels;
        samples[i] *= std::min({1.0f, static_cast<float>(frame) / (kFadeInSeconds * kSoundRate),
                                static_cast<float>(frames - 1 - frame) / (kFadeOutSeconds * kSoundRate)});
    }
}

float Limit(float sample) {
    const float over = std::abs(sample) - kKnee;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no kink. A sample of 0.85 is 0.3
    // over and comes out at about 0.78.
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

Samples BringToLevel(const Samples& samples, int channels, float level) {
    // Rounding off the peaks takes some loudness away, so the gain is corrected until it fits.
    constexpr int kMostTries = 8;
    constexpr float kNearEnough = 0.2f;
    Samples result(samples.size());
    float gain = level - MeasureLoudness(samples, channels);
    for (int i = 0; i < kMostTries; ++i) {
        // Starts from the untouched samples each time, so that the rounding of one try isn't
        // rounded again in the next.
        std::ranges::transform(samples, result.begin(),
                               [factor = ToFactor(gain)](float sample) { return Limit(sample * factor); });
        const float missing = level - MeasureLoudness(result, channels);
        if (std::abs(missing) < kNearEnough) return result;
        gain += missing;
    }
    throw std::runtime_error("The sound can't reach its level without being crushed");
}

}  // namespace

std::string RenderSound(const SoundRecipe& recipe, const std::filesystem::path& scratchFile) {
    const auto channels = static_cast<std::size_t>(recipe.channels);
    const std::string raw = RawFormat(recipe.channels);

    Samples samples = MixLayers(recipe);
    SetPeak(samples, kPeakIntoEffects);
    // Silence for the effects to ring into; SoX gets no more input than this.
    samples.resize(samples.size() + ToFrames(recipe.tail) * channels);
    // The last filter removes any offset, which would thump when the sound is cut off.
    samples = RunSox(Base::Format("{0} - {0} - {1} highpass 30", raw, recipe.effects), samples);
    if (recipe.loop > 0) {
        WrapRound(samples, ToFrames(recipe.loop) * channels);
    } else {
        FadeEnds(samples, channels);
    }
    // Throws if the effects have left nothing but silence, whose loudness would be minus infinity.
    SetPeak(samples, 1);
    samples = BringToLevel(samples, recipe.channels, recipe.level);

    // Into a file, because SoX goes back to write the length into the header.
    const bool lossless = samples.size() <= ToFrames(kLongestLosslessSeconds) * channels;
    std::vector<std::string> command = MakeCommand(raw + (lossless ? " - -t flac -b 16" : " - -t vorbis -C 4"));
    // Added after the splitting, so that a path with spaces stays one argument.
    command.push_back(scratchFile.string());
    RunProgram(command, AsBytes(samples));
    return Base::ReadFile(scratchFile).value();
}

// Subtracts a simple low-pass from each channel and keeps a running sum of the energy that is left
// over the last tenth of a second.
float MeasureLoudness(std::span<const float> samples, int channels) {
    constexpr float kWindowSeconds = 0.1f;
    constexpr float kBassHertz = 150;
    const float smoothing = 1 - std::exp(-2 * kPi * kBassHertz / kSoundRate);
    const std::size_t window = ToFrames(kWindowSeconds) * channels;

    std::vector<float> bass(channels);
    std::vector<float> recent(window);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each channel has its own filter state, which the interleaving picks in turn.
        float& low = bass[i % bass.size()];
        low += (samples[i] - low) * smoothing;
        const float energy = (samples[i] - low) * (samples[i] - low);
        // The slot still holds the energy from one window earlier, or 0 during the first window.
        sum += energy - recent[i % window];
        recent[i % window] = energy;
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even for shorter sounds, so a steady burst of 50 ms measures 3 dB
    // less than one of 100 ms.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

}  // namespace Pack
