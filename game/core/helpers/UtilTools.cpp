/*
 * Draws random lists and stepped random values from RandomHelper, splits texts and words
 * yesterday's date. Shuffling is a draw without replacement that takes the whole list.
 */
#include "game/core/helpers/UtilTools.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numeric.h"
#include "base/Text.h"
#include "engine/app/Time.h"
#include "game/Common.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {

std::vector<int> UtilTools::GetRandomArray(int Number, int minNum, int maxNum) {
    // The upper bound is exclusive, so 0 to 5 holds five numbers. Asking for more would keep the
    // loop below running forever, because it discards repeats. The 64-bit difference can't
    // overflow.
    if (Number > 0 && Number > int64_t{maxNum} - minNum) throw std::invalid_argument("The range has too few numbers");
    std::vector<int> drawn;
    while (std::ssize(drawn) < Number) {
        const int value = RandomHelper::Range(minNum, maxNum);
        if (std::ranges::find(drawn, value) == drawn.end()) drawn.push_back(value);
    }
    return drawn;
}

std::optional<std::vector<int>> UtilTools::GetRandomArray(std::vector<int> lst, int sum) {
    if (std::ssize(lst) < sum) {
        Log::e("tempLst.Count = {0}  sum = {1}", lst.size(), sum);
        return std::nullopt;
    }
    std::vector<int> drawn;
    while (std::ssize(drawn) < sum) {
        const auto pick = lst.begin() + RandomHelper::Range(0, static_cast<int>(lst.size()));
        drawn.push_back(*pick);
        // `lst` is a copy, so the caller's list stays whole. Places are drawn once each, but equal
        // values in different places can both appear.
        lst.erase(pick);
    }
    return drawn;
}

std::vector<int> UtilTools::GetDisturbArray(const std::vector<int>& lst) {
    // The count equals the size, so the result is never empty of a value and can be dereferenced.
    return *GetRandomArray(lst, static_cast<int>(lst.size()));
}

std::vector<std::string> UtilTools::GetArrStringSplit(std::string_view str) { return Base::Split(str, '|'); }

std::string UtilTools::GetYesterdayMonthStrDay() {
    constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
    const Base::DateTime yesterday = Engine::Time::Now().AddDays(-1);
    const int day = yesterday.Day();
    // The days 11 to 13 take "th" like 4 to 9, while 21 takes "st". Days 10, 20 and 30 reach index
    // 0 through the remainder.
    const bool isPlain = day / 10 == 1 || day % 10 > 3;
    return Format("{0} {1}{2}", kMonths[yesterday.Month() - 1], day, kSuffixes[isPlain ? 0 : day % 10]);
}

float CustomRandomHelper::Range(float min, float max, float step) {
    const int steps = Base::ToInt((max - min) / step);
    // The added 1 makes the last step reachable: 0 to 1 by 0.25 draws from 0 to 4 steps, so 1 can
    // come up.
    return min + step * static_cast<float>(RandomHelper::Range(0, Base::WrapAdd(steps, 1)));
}

int CustomRandomHelper::Range(int min, int max, int step) {
    if (step == 0) throw std::invalid_argument("The step is 0");
    // When the step doesn't divide the range, the values stop short of `max`: 0 to 10 by 3 gives
    // 0, 3, 6 or 9.
    return min + step * RandomHelper::Range(0, (max - min) / step + 1);
}

}  // namespace Torvane::Game
