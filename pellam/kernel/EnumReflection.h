#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Pellam {

// The names of an enumeration's members from First to Last, as the compiler spells them. Each number in the range
// costs an instantiation, so use it in one source file:
//     std::string_view EnumeratorName(Quality value) { return EnumReflection<Quality::Low, Quality::High>::Name(value);
//     }
template <auto First, decltype(First) Last>
class EnumReflection {
public:
    using Enum = decltype(First);

    // Empty for a number that has no member.
    static std::string_view Name(Enum value) {
        return value < First || value > Last ? "" : kNames[static_cast<int>(value) - kFirst];
    }

    static std::optional<Enum> Find(std::string_view name) {
        for (int i = 0; i < kCount && !name.empty(); ++i) {
            if (kNames[i] == name) return static_cast<Enum>(kFirst + i);
        }
        return std::nullopt;
    }

private:
    static constexpr int kFirst = static_cast<int>(First);
    static constexpr int kCount = static_cast<int>(Last) - kFirst + 1;

    template <Enum Value>
    static constexpr std::string_view Spell() {
        // The signature holds "Value = Space::Enum::Member", or a cast such as "Value = (Space::Enum)7".
        constexpr std::string_view kMark = "Value = ";
        std::string_view text = __PRETTY_FUNCTION__;
        text.remove_prefix(text.find(kMark) + kMark.size());
        text = text.substr(0, text.find_first_of(";,]"));
        text.remove_prefix(text.find_last_of(':') + 1);
        return text.find(')') == text.npos ? text : "";
    }

    template <int... Offset>
    static constexpr std::array<std::string_view, kCount> SpellAll(std::integer_sequence<int, Offset...>) {
        return {Spell<static_cast<Enum>(kFirst + Offset)>()...};
    }

    static constexpr std::array<std::string_view, kCount> kNames = SpellAll(std::make_integer_sequence<int, kCount>());
};

}  // namespace Pellam
