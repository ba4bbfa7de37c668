/*
 * Turns the sound recipes of YAML files into rendered clips and adds each to the build.
 * ImportSounds walks the files and hands every sound to the build's cache together with a function
 * that parses and renders it. The parsing goes downward from ReadSoundRecipe through layers to
 * tones and notes, and ends in the plain structs that RenderSound takes. Mistakes are reported
 * through the node they stand in, so that the message can point at its place. The voices of a file
 * are shared by all its sounds and are therefore part of each cache key.
 */
#include "tools/pack/sound/SoundImporter.h"

#include <cmath>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/audio/AudioClip.h"

namespace Pack {
namespace {

using Base::Node;

// Part of every cache key: change it whenever the same recipe would sound different.
constexpr std::string_view kSynthVersion = "sound 1";
// Bounds each single time that is read, not the length of the finished sound.
constexpr float kLongestSeconds = 600;

// Takes 0 as well, so a caller that can't use 0 has to refuse it, as ReadTone does.
float ReadSeconds(const Node& node, float fallback) {
    const float seconds = node.AsFloat(fallback);
    if (seconds < 0 || seconds > kLongestSeconds)
        node.Fail("'" + node.GetKey() + "' is not a usable number of seconds");
    return seconds;
}

// "C4" is middle C, "F#3" and "Bb5" are black keys, and "x" is a beat without a pitch.
std::optional<float> ParsePitch(std::string_view name) {
    // The position of a letter is its distance from C in semitones, and the spaces hold the places
    // of the black keys: F is at 5 and A at 9.
    constexpr std::string_view kKeys = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (name == "x") return 0.0f;
    if (name.size() < 2 || kKeys.find(name[0]) == kKeys.npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = Base::ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    // "F#3" gives 3 * 12 + 5 + 1 = 42, which is 15 semitones below concert A at 57, so about 185
    // Hz.
    const int key = *octave * 12 + static_cast<int>(kKeys.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(key - kConcertA) / 12);
}

// "C4*0.5" is middle C at half strength. Without a star the whole text is the name and the
// strength is 1.
SoundNote ReadNote(const Node& place, const std::string& text) {
    const std::size_t star = text.find('*');
    const auto frequency = ParsePitch(text.substr(0, star));
    const auto strength = star == text.npos ? 1.0f : Base::ParseFloat(text.substr(star + 1));
    if (!frequency || !strength) place.Fail("'" + text + "' is not a note");
    return {.frequency = *frequency, .strength = *strength};
}

// Lays the words out on a grid of steps. With a step of 0.5, "C4 - E4" gives a C4 from 0 that
// lasts 1 second and an E4 from 1 that lasts 0.5.
std::vector<SoundNote> ReadNotes(const Node& layer) {
    const float at = ReadSeconds(layer["at"], 0);
    const float step = ReadSeconds(layer["step"], 0);
    // A layer without notes gets a single "x", and its errors are then reported at the layer
    // itself.
    const Node& place = layer.Has("notes") ? layer["notes"] : layer;
    const std::vector<std::string> words = Base::Split(Base::Replace(layer["notes"].AsText("x"), "\n", " "), ' ');

    std::vector<SoundNote> notes;
    std::size_t sounding = 0;  // The notes from here on are those that a "-" holds.
    int steps = 0;
    for (int round = 0; round < layer["repeat"].AsInt(1); ++round) {
        for (const std::string& word : words) {
            // Bar lines and the gaps between words take up no time.
            if (word.empty() || word == "|") continue;
            // A "." moves this past the last note too, so a "-" after a rest lengthens nothing.
            if (word != "-") sounding = notes.size();
            if (word != "-" && word != ".") {
                for (const std::string& name : Base::Split(word, '+')) {
                    notes.emplace_back(ReadNote(place, name)).start = at + static_cast<float>(steps) * step;
                }
            }
            // Runs for the step in which the notes start as well, which gives them their first
            // length. The notes of a chord such as "C4+E4" grow together.
            for (SoundNote& note : std::span(notes).subspan(sounding)) note.length += step;
            ++steps;
        }
    }
    if (notes.empty()) place.Fail("A layer needs a note");
    // Rests and held steps count here too. A lone note may do without a step and then has a length
    // of 0.
    if (steps > 1 && step == 0) layer.Fail("Several notes need a 'step'");
    return notes;
}

SoundTone ReadTone(const Node& node) {
    SoundTone tone{.wave = node.Require("wave").AsText(), .sox = node["sox"].AsText("")};
    tone.attack = ReadSeconds(node["attack"], tone.attack);
    tone.hold = node["hold"].AsText("") == "note" ? std::nullopt : std::optional(ReadSeconds(node["hold"], 0));
    tone.decay = ReadSeconds(node.Require("decay"), 0);
    // GetEnvelope also divides by the decay.
    if (tone.attack == 0 || tone.decay == 0) node.Fail("An attack or a decay of 0 would click");
    tone.gain = node["gain"].AsFloat(0);
    tone.pan = node["pan"].AsFloat(0);
    return tone;
}

// A layer either describes one tone itself or names a voice, whose tones it then plays. The two
// forms allow different keys, so a layer with a voice can't also set a wave or a decay.
SoundLayer ReadLayer(const Node& node, const Node& voices) {
    SoundLayer layer{.notes = ReadNotes(node)};
    if (!node.Has("voice")) {
        node.AllowOnly({"wave", "sox", "attack", "hold", "decay", "gain", "pan", "at", "notes", "step", "repeat"});
        layer.tones = {ReadTone(node)};
        return layer;
    }

    node.AllowOnly({"voice", "gain", "pan", "at", "notes", "step", "repeat"});
    const std::string& name = node["voice"].AsText();
    if (!voices.Has(name)) node["voice"].Fail("This file has no voice '" + name + "'");
    for (const Node& item : voices[name].AsList()) {
        item.AllowOnly({"wave", "sox", "attack", "hold", "decay", "gain", "pan"});
        SoundTone& tone = layer.tones.emplace_back(ReadTone(item));
        // Decibels add up, so the layer shifts the whole voice and keeps the balance between its
        // tones.
        tone.gain += node["gain"].AsFloat(0);
        tone.pan += node["pan"].AsFloat(0);
    }
    return layer;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const Node& sound, const Node& voices) {
    sound.AllowOnly({"level", "layers", "effects", "tail", "loop", "stereo"});
    SoundRecipe recipe;
    for (const Node& layer : sound.Require("layers").AsList()) recipe.layers.push_back(ReadLayer(layer, voices));
    recipe.effects = Base::Trim(sound["effects"].AsText(""));
    recipe.tail = ReadSeconds(sound["tail"], 0);
    recipe.level = sound["level"].AsFloat(recipe.level);
    recipe.loop = ReadSeconds(sound["loop"], 0);
    recipe.channels = sound["stereo"].AsBool(false) ? 2 : 1;
    return recipe;
}

void ImportSounds(Build& build) {
    for (const Source* source : build.GetSources(".sounds.yaml")) {
        // Declared out here because `voices` and the loop below refer to nodes inside it after the
        // parsing is done.
        Node document;
        build.Attempt(*source, [&] {
            Node parsed = source->ParseYaml();
            if (!parsed.IsMap()) parsed.Fail("A file of sounds is a map from name to recipe");
            document = std::move(parsed);
        });
        const Node& voices = document["voices"];
        for (const Node& sound : document.AsMap()) {
            // The voices are told apart by address, since they sit in the same map as the sounds.
            // A leading underscore keeps an entry from becoming an asset.
            if (&sound == &voices || sound.GetKey().starts_with('_')) continue;
            const auto render = [&] {
                // Read outside the try block, so that errors in the recipe keep their own place
                // and only those of the rendering get the sound's name put before them.
                const SoundRecipe recipe = ReadSoundRecipe(sound, voices);
                try {
                    return RenderSound(recipe, build.GetScratchFolder() / "sound");
                } catch (const std::runtime_error& error) {
                    sound.Fail(sound.GetKey() + ": " + error.what());
                }
            };
            build.Attempt(*source, [&] {
                // Holds all voices of the file, so a change to one of them gives every sound of
                // the file a new key.
                const std::string key = std::string(kSynthVersion) + sound.Serialize() + voices.Serialize();
                build.AddAsset(*source, sound.GetKey(), Engine::AudioClip::kKind, build.Cached(key, render));
            });
        }
    }
}

}  // namespace Pack
