#pragma once

namespace Pack {

class Build;

// Writes the catalogue through which the framework finds bundles and their assets: one file beside each bundle.
void WriteCatalogue(Build& build);

}  // namespace Pack
