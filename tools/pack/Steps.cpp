#include "tools/pack/CoreImporters.h"
#include "tools/pack/Importer.h"
#include "tools/pack/animation/AnimationImporter.h"
#include "tools/pack/sound/SoundImporter.h"

namespace Pack {

Steps GetSteps() {
    Steps steps;
    steps.importers.push_back(ImportObjects);
    steps.importers.push_back(ImportSettings);
    steps.importers.push_back(ImportTexts);
    steps.importers.push_back(ImportAnimations);
    steps.importers.push_back(ImportSounds);
    return steps;
}

}  // namespace Pack
