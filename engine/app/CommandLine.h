#pragma once

namespace CLI {
class App;
}

namespace Engine {

// Makes every option of `cli` that takes a value, positional ones too, refuse an empty or blank value as a bad value:
// "--data $FOLDER" with the variable unset must not quietly mean the default. Call it once every option is added.
void RefuseBlankValues(CLI::App& cli);

}  // namespace Engine
