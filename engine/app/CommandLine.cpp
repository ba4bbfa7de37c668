/*
 * Attaches one shared check to the options already added.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "base/Text.h"

namespace Engine {

void RefuseBlankValues(CLI::App& cli) {
    const CLI::Validator notBlank(
        [](const std::string& value) { return Base::TrimView(value).empty() ? "the value is blank" : std::string(); },
        "");
    for (CLI::Option* option : cli.get_options()) {
        // A plain flag takes no value, so its size is 0.
        if (option->get_type_size_max() > 0) option->check(notBlank);
    }
}

}  // namespace Engine
