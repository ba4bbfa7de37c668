#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// The parameters of an analytics event as the services take them, in the order they were given.
using EventValue = std::variant<std::string, bool, std::int64_t, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;

inline EventParams ToEventParams(const TextParams& params) { return {params.begin(), params.end()}; }

}  // namespace Platform
