#pragma once

#include <string>
#include <string_view>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

// The numbers are stored in the preferences.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

std::string_view EnumeratorName(SystemLanguage language);

// The language of a locale such as "fr_CA.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);
// The language that the device is set to.
SystemLanguage GetSystemLanguage();

// Keeps the language that texts are shown in: the player's stored choice, or else the device's. Main thread only.
class I18Mgr final : public TSingleton<I18Mgr> {
public:
    static constexpr std::string_view LAN_KEY = "lan_key";

    void Init();

    SystemLanguage language() const { return m_Language; }
    // What the names of language files end in, such as "en". Empty before Init.
    const std::string& langugePrefix() const { return m_LanguagePrefix; }

    // Works out both afresh. An unknown language counts as English, and a number beyond the enumeration leaves the
    // prefix as it was.
    void CheckLanguageEnvironment();
    // Stores the choice and sends OnLanguageChange, unless it is the current language.
    void SwitchLanguage(SystemLanguage language);
    // Sets the prefix alone, from a code such as "zh_Hans".
    void SetLang(std::string_view lan);
    // The current language's code, or "Unknown".
    std::string GetLangShortString();

private:
    SystemLanguage m_Language = SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace Pellam
