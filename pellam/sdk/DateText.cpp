#include "pellam/sdk/DateText.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Text.h"

namespace Pellam::DateText {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

}  // namespace

std::string ToLongDate(Base::DateTime time) {
    return Base::Format("{0}, {1:D2} {2} {3:D4}", kWeekdays[time.DayOfWeek()], time.Day(), kMonths[time.Month() - 1],
                        time.Year());
}

std::optional<Base::DateTime> ParseLongDate(std::string_view text) {
    const std::vector<std::string> words = Base::Split(text, ' ');
    if (words.size() != 4) return std::nullopt;
    const auto month = std::ranges::find(kMonths, words[2]) - kMonths.begin() + 1;
    return Base::DateTime::Parse(Base::Format("{0}-{1:D2}-{2}", words[3], month, words[1]));
}

std::string ToGeneral(Base::DateTime time) {
    return Base::Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", time.Month(), time.Day(), time.Year(), time.Hour(),
                        time.Minute(), time.Second());
}

std::optional<Base::DateTime> ParseGeneral(std::string_view text) {
    const std::vector<std::string> pieces = Base::Split(Base::Replace(text, " ", "/"), '/');
    if (pieces.size() != 4) return std::nullopt;
    return Base::DateTime::Parse(Base::Format("{2}-{0}-{1} {3}", pieces[0], pieces[1], pieces[2], pieces[3]));
}

}  // namespace Pellam::DateText
