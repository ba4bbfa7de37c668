#pragma once

#include <cstdint>
#include <string_view>

#include "platform/EventParams.h"

// Where the desktop's stand-ins put what a phone would upload: one line of JSON for each call, with the fields
// "service", "event" and "parameters", in the data folder. Callers never pass a key. Main thread only.
namespace Platform::Journal {

inline constexpr std::string_view kFileName = "analytics.jsonl";
// At this size the file loses its older half.
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

void Write(std::string_view service, std::string_view event, const EventParams& parameters = {});

}  // namespace Platform::Journal
