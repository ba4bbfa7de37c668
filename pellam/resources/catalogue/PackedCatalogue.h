#pragma once

#include <optional>
#include <string>

namespace Pellam {

// What is wrong with the catalogues in the mounted package: one that can't be read, a bundle that one lists and the
// package lacks, a bundle that none lists, or no catalogue at all. Nothing when they are sound. It reads only the
// package and logs nothing, so that the start can refuse a package before it has written anything. Any thread.
std::optional<std::string> FindPackedCatalogueFault();

}  // namespace Pellam
