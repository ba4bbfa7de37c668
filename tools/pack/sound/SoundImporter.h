#pragma once

#include "tools/pack/Importer.h"
#include "tools/pack/sound/Synth.h"

namespace Pack {

// Renders every recipe of the ".sounds.yaml" files; docs/sound.md has the language.
void ImportSounds(Build& build);

// `voices` is the file's map of that name. Throws Base::ContentError.
SoundRecipe ReadSoundRecipe(const Base::Node& sound, const Base::Node& voices);

}  // namespace Pack
