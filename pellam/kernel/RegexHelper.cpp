/*
 * Swaps placeholders in a text for what their callbacks return. The scan runs over the raw text
 * while replacements gather in a copy, so positions stay valid when lengths change.
 */
#include "pellam/kernel/RegexHelper.h"

#include "base/Text.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess.emplace(key, std::move(process)).second) Log::w("Already Register Key Process:{0}", key);
}

std::string RegexHelper::Key2Value(std::string_view key) const {
    const auto found = m_KeyProcess.find(key);
    return found == m_KeyProcess.end() ? std::string(key) : found->second();
}

std::string RegexHelper::ProcessString(std::string_view rawValue) const {
    std::string result(rawValue);
    for (size_t open = rawValue.find('<'); open != rawValue.npos;) {
        const size_t nextOpen = rawValue.find('<', open + 1);
        // In "<b>c>d<e" the first stretch is "<b>c>d" and its key "<b>c>". After the last "<",
        // `nextOpen` is npos, so the stretch runs to the end and the loop stops.
        const std::string_view stretch = rawValue.substr(open, nextOpen - open);
        if (const size_t close = stretch.rfind('>'); close != stretch.npos) {
            const std::string_view key = stretch.substr(0, close + 1);
            result = Base::Replace(result, key, Key2Value(key));
        }
        open = nextOpen;
    }
    return result;
}

}  // namespace Pellam
