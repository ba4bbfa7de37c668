#include "bench/StartTrace.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Parse.h"
#include "base/Text.h"

namespace Bench {

StartSteps ReadStartTrace(const std::filesystem::path& file) {
    StartSteps steps;
    std::ifstream trace(file);
    std::vector<std::pair<double, double>> decodings;  // Since and for how long.
    for (std::string line; std::getline(trace, line);) {
        const std::vector<std::string> fields = Base::Split(line, '\t');
        if (fields.size() != 4) continue;
        const double began = Base::ParseDouble(fields[0]).value_or(0);
        const double took = Base::ParseDouble(fields[1]).value_or(0);
        const std::string_view step = fields[3];
        // The package is checked while the display is reached.
        if (step == "loading the program" || step == "package mount" || step == "window and GL")
            steps.program = std::max(steps.program, began + took);
        if (step == "logo opens") steps.logoOpens = began + took;
        if (step == "the logo's time is up") steps.logoEnds = began;
        if (step.starts_with("upload ")) steps.uploads += took;
        if (step.starts_with("shader ")) steps.shaders += took;
        if (step.ends_with(" tables")) steps.tables += took;
        // Decoding nests, and each line comes when its step ends: an outer one comes after those inside it, and takes
        // their place.
        if (step.starts_with("decode ")) {
            std::erase_if(decodings, [&](const std::pair<double, double>& inner) {
                const bool inside = inner.first >= began && inner.first + inner.second <= began + took;
                if (inside) steps.decoding -= inner.second;
                return inside;
            });
            decodings.emplace_back(began, took);
            steps.decoding += took;
        }
        if (step == "home") {
            steps.home = began;
            return steps;
        }
    }
    throw std::runtime_error("The trace of the start " + file.string() + " has no home");
}

}  // namespace Bench
