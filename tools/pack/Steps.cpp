#include "tools/pack/CoreImporters.h"
#include "tools/pack/Importer.h"

namespace Pack {

Steps GetSteps() {
    Steps steps;
    steps.importers.push_back(ImportObjects);
    steps.importers.push_back(ImportSettings);
    steps.importers.push_back(ImportTexts);
    return steps;
}

}  // namespace Pack
