#pragma once

#include <string>
#include <string_view>

// Letter case for UTF-8 text that the player reads: the Latin alphabets of Europe, Greek and Cyrillic, the same in
// every locale. Other characters stay as they are. For names and keys, see Text.h.
namespace Base {

std::string ToUpperLetters(std::string_view text);
std::string ToLowerLetters(std::string_view text);
// Raises the first character alone.
std::string Capitalize(std::string_view text);

}  // namespace Base
