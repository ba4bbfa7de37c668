#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Game {

// Random selections, drawn from RandomHelper, and two text helpers.
namespace UtilTools {

// `Number` distinct integers from `minNum` up to, but without, `maxNum`. Throws std::invalid_argument when there
// aren't that many.
std::vector<int> GetRandomArray(int Number, int minNum, int maxNum);
// `sum` of the list's elements, none twice. A list that is too short is logged and gives nothing.
std::optional<std::vector<int>> GetRandomArray(std::vector<int> lst, int sum);
// The list, shuffled.
std::vector<int> GetDisturbArray(const std::vector<int>& lst);

// Splits at "|".
std::vector<std::string> GetArrStringSplit(std::string_view str);
// "March 1st"
std::string GetYesterdayMonthStrDay();

}  // namespace UtilTools

// One of min, min + step, and so on up to max, each as likely. `step` is not 0.
namespace CustomRandomHelper {

float Range(float min, float max, float step);
int Range(int min, int max, int step);

}  // namespace CustomRandomHelper
}  // namespace Torvane::Game
