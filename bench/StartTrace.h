#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bench {

// What a trace of the start (see base/StartTrace.h) says, in milliseconds from the launch or in all.
struct StartSteps {
    double program = 0;    // Until the program is loaded, the package mounted and the window open with its context.
    double logoOpens = 0;  // When the logo's second begins.
    double logoEnds = 0;   // When it is up.
    double home = 0;       // When the loading screen has gone.
    double decoding = 0;   // Of assets, before the home; an asset that another one's decoding asks for counts there.
    double shaders = 0;    // Compiling them.
    double uploads = 0;    // Of textures and meshes.
    double tables = 0;     // On the worker.
};

// Throws std::runtime_error if the file has no home in it.
StartSteps ReadStartTrace(const std::filesystem::path& file);

}  // namespace Bench
