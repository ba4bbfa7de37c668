#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pellam/Common.h"

namespace Pellam {

// Fills the <placeholders> of a text from callbacks. A key includes its angle brackets.
class RegexHelper {
public:
    using KeyProcess = Delegate<std::string()>;

    // A key that is taken keeps its callback, with a warning.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }
    void RemoveAllKeyProcess() { m_KeyProcess.clear(); }

    // The key itself when it has no callback.
    std::string Key2Value(std::string_view key) const;
    // A placeholder runs from a "<" to the last ">" before the next "<".
    std::string ProcessString(std::string_view rawValue) const;

private:
    std::map<std::string, KeyProcess, std::less<>> m_KeyProcess;
};

}  // namespace Pellam
