#pragma once

#include <string_view>

namespace Drive {

class Driver;

// What is left of a script's line. Taking what isn't there throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Rest.empty(); }
    bool IsNumberNext() const;

    std::string_view Take();
    bool TakeIf(std::string_view word);
    std::string_view TakeRest();
    double TakeNumber();
    // Refuses a negative number.
    double TakeSeconds();
    double TakeSeconds(double fallback) { return IsEmpty() ? fallback : TakeSeconds(); }

private:
    std::string_view Peek() const { return m_Rest.substr(0, m_Rest.find_first_of(" \t")); }

    std::string_view m_Rest;
};

using Command = void (*)(Driver& driver, Words& words);

// Null when there is none of that name.
Command FindCommand(std::string_view name);

}  // namespace Drive
