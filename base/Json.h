#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Base {

// The most lists and objects that a JSON text may hold one inside another. Copying, comparing and writing a value
// recurse, so a text that nests without end would use up the stack.
inline constexpr int kMaxJsonDepth = 64;

// The one reader of JSON text from files, packages and peers: one pass (two for a text with a number too large), in
// time and memory that grow with the length of the text, whatever its shape. Json is nlohmann::json or
// nlohmann::ordered_json; the second keeps members in the order of the text. A name given twice keeps its first place
// and its last value.
//
// A number too large for a double is no reason to lose the rest of the text: it reads as a discarded value
// (is_discarded()), which is of no type that a reader asks for, so that the reader of its member takes it for a value
// of the wrong kind. Such a value can't be written back as JSON.
//
// Throws Json::parse_error for text that isn't JSON, trailing text included, and JsonTooDeep for text that nests
// deeper than kMaxJsonDepth.
template <class Json>
Json ReadJson(std::string_view text);

// The same for text from outside that may be anything: nothing where ReadJson throws.
template <class Json>
std::optional<Json> TryReadJson(std::string_view text);

struct JsonTooDeep : std::runtime_error {
    JsonTooDeep() : std::runtime_error("The JSON text nests too deeply") {}
};

}  // namespace Base
