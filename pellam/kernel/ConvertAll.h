#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

// One value for each piece of text, through one of the conversions of Helper.
template <class T>
std::vector<T> ConvertAll(const std::vector<std::string>& pieces, T (*convert)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& piece : pieces) values.push_back(convert(piece));
    return values;
}

}  // namespace Pellam
