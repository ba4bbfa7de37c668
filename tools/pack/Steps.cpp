/*
 * Fills the Steps value that tells a Packer what to run, sorted into importers, derivers, checks
 * and finishers. A new step has to be added here to take part.
 */
#include "tools/pack/Catalogue.h"
#include "tools/pack/CoreImporters.h"
#include "tools/pack/Importer.h"
#include "tools/pack/PanelChecks.h"
#include "tools/pack/TextAssets.h"
#include "tools/pack/animation/AnimationImporter.h"
#include "tools/pack/model/ModelImporter.h"
#include "tools/pack/sound/SoundImporter.h"
#include "tools/pack/sprites/Atlases.h"
#include "tools/pack/tables/TableChecks.h"

namespace Pack {

Steps GetSteps() {
    Steps steps;
    steps.importers.push_back(ImportObjects);
    steps.importers.push_back(ImportSettings);
    steps.importers.push_back(ImportTexts);
    steps.importers.push_back(ImportMaterials);
    steps.importers.push_back(ImportModels);
    steps.importers.push_back(ImportAnimations);
    steps.importers.push_back(ImportSounds);
    steps.importers.push_back(ImportFonts);
    steps.importers.push_back(ImportTextStyles);
    steps.derivers.push_back(ImportAtlases);
    steps.checks.push_back(CheckGameTables);
    // Looks templates up with Build::FindAsset, so it relies on assets that other steps have
    // added.
    steps.checks.push_back(CheckPanelRegistry);
    steps.finishers.push_back(WriteCatalogue);
    return steps;
}

}  // namespace Pack
