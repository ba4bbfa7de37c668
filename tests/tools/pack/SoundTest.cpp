/*
 * Tests sound in two ways: the clips among the engine's assets are decoded and measured, and short
 * YAML recipes are read or rendered to check notes, level, pitch and refusals. Read stops at the
 * recipe, while Render goes on to the encoded bytes, from which an AudioClip is made and decoded
 * to floats.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/sound/SoundImporter.h"

namespace Pack {
namespace {

using SoundTest = Testing::EngineTest;

SoundRecipe Read(const std::string& yaml) { return ReadSoundRecipe(ParseYaml(yaml, "Test.sounds.yaml"), {}); }
std::string Render(const std::string& yaml) { return RenderSound(Read(yaml), Testing::TempFolder() / "sound"); }

// Dividing by 32768 maps the lowest sample to exactly -1 and the highest, 32767, to just under 1.
std::vector<float> Decode(const Engine::AudioClip& clip) {
    std::vector<float> samples;
    for (std::int16_t sample : clip.Decode()) samples.push_back(sample / 32768.0f);
    return samples;
}

TEST_F(SoundTest, NoPackedSoundClipsClicksOrStandsOut) {
    const auto names = Engine::Assets::List(Engine::AudioClip::kKind);
    // With no clips the loop would pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto clip = Engine::Assets::Find<Engine::AudioClip>(name);
        const std::vector<float> samples = Decode(*clip);
        // Channels are interleaved, so the last frame begins this many samples before the end, and
        // the comparison below stays within one channel.
        const int channels = clip->GetChannels();
        EXPECT_LT(std::max(-std::ranges::min(samples), std::ranges::max(samples)), 0.9f);
        EXPECT_NEAR(MeasureLoudness(samples, channels), -19, 5.5f);
        // A sound ends where it begins: in silence, or for a loop in the middle of the same wave.
        EXPECT_NEAR(samples.front(), samples[samples.size() - channels], channels == 1 ? 1e-3f : 0.01f);
    }
}

TEST_F(SoundTest, NotesHaveTheirTimesLengthsAndPitches) {
    // Five steps of 0.5 make a round, as | takes no time. A4 starts at 1 and - holds it for a
    // second step; the - after the rest lengthens nothing. C4 and Bb5 sound together at 1 + 4 *
    // 0.5 = 3, with *0.5 for Bb5 alone, and the second round begins at 3.5.
    const auto notes =
        Read("layers: [{wave: sine $1, decay: 1, at: 1, step: 0.5, repeat: 2, notes: 'A4 - . | - C4+Bb5*0.5'}]")
            .layers[0]
            .notes;
    const SoundNote expected[] = {{1, 1, 440, 1}, {3, 0.5f, 261.63f, 1}, {3, 0.5f, 932.33f, 0.5f}, {3.5f, 1, 440, 1}};
    // Three notes in two rounds. It must stop the test, since the loop indexes them.
    ASSERT_EQ(notes.size(), 6u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(notes[i].start, expected[i].start);
        EXPECT_EQ(notes[i].length, expected[i].length);
        EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 0.01f);
        EXPECT_EQ(notes[i].strength, expected[i].strength);
    }
}

TEST_F(SoundTest, RenderingRepeatsReachesItsLevelAndKeepsFallingSweeps) {
    const std::string noise = "{level: -17, loop: 9, layers: [{wave: pinknoise, hold: 9, decay: 1}]}";
    // The noise has to come out the same each time, byte for byte.
    EXPECT_TRUE(Render(noise) == Render(noise));
    EXPECT_FLOAT_EQ(Engine::AudioClip(Render(noise)).GetLength(), 9);

    const auto samples =
        Decode(Engine::AudioClip(Render("{level: -17, layers: [{wave: square 800/200, hold: 1, decay: 0.01}]}")));
    EXPECT_NEAR(MeasureLoudness(samples, 1), -17, 0.25f);
    // Counts the rises through zero in a tenth of a second.
    const auto countWaves = [&](int from) {
        int waves = 0;
        for (int i = from; i < from + kSoundRate / 10; ++i) waves += samples[i] < 0 && samples[i + 1] >= 0;
        return waves;
    };
    // Falling evenly in ratio from 800 to 200 Hz, the first tenth holds 800 * (1 - 4^-0.1) / ln 4,
    // about 75 waves, and the last about 21. Without the fall both would hold 80.
    EXPECT_NEAR(countWaves(0), 75, 2);
    EXPECT_NEAR(countWaves(kSoundRate * 9 / 10), 22, 2);
}

TEST_F(SoundTest, MistakesAreRefused) {
    // A decay must be given and be above zero, and $1 needs notes to fill it. Misspelled keys and
    // effects are refused, not ignored.
    for (const std::string layer :
         {"voice: none", "wave: sine 440", "wave: sine 440, decay: 0", "wave: sine 440, decay: 1, gian: 1",
          "wave: sine $1, decay: 1, notes: H4", "wave: sine $1, decay: 1, notes: C4 D4", "wave: sine $1, decay: 1",
          "wave: sine 440, decay: 1, sox: lowpas 100"}) {
        EXPECT_THROW(Render("layers: [{" + layer + "}]"), std::runtime_error) << layer;
    }
}

}  // namespace
}  // namespace Pack
