#include "pellam/tables/I18Mgr.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/app/Prefs.h"
#include "pellam/kernel/EnumReflection.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Log.h"

namespace Pellam {
namespace {

// By language number. Language files are named after these, so Finnish stays "fu".
constexpr std::string_view kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",     "nl", "en",
                                       "et", "fo", "fu", "fr", "de", "el", "he", "hu",      "is",     "id", "it",
                                       "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",      "ru",     "sr", "sk",
                                       "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant"};
static_assert(std::ssize(kCodes) == static_cast<int>(SystemLanguage::Unknown));

// What systems call the languages where that isn't our code.
constexpr std::pair<std::string_view, SystemLanguage> kOtherNames[] = {
    {"fi", SystemLanguage::Finnish},       {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"iw", SystemLanguage::Hebrew},
    {"in", SystemLanguage::Indonesian}};

bool IsListed(SystemLanguage language) {
    return language >= SystemLanguage::Afrikaans && language <= SystemLanguage::Unknown;
}

}  // namespace

std::string_view EnumeratorName(SystemLanguage language) {
    return EnumReflection<SystemLanguage::Afrikaans, SystemLanguage::Unknown>::Name(language);
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string name = Base::ToLower(locale.substr(0, locale.find_first_of(".@")));
    const std::vector<std::string> parts = Base::Split(Base::Replace(name, "-", "_"), '_');
    if (parts[0] == "zh" && parts.size() > 1) {
        const bool traditional = parts[1] == "hant" || parts[1] == "tw" || parts[1] == "hk" || parts[1] == "mo";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [other, language] : kOtherNames) {
        if (other == parts[0]) return language;
    }
    // The place past the last code is that of Unknown.
    return static_cast<SystemLanguage>(std::ranges::find(kCodes, parts[0]) - kCodes);
}

SystemLanguage GetSystemLanguage() { return LanguageOfLocale(Engine::App::GetSystemLocale()); }

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    const int stored = Engine::Prefs::GetInt(LAN_KEY, -1);
    m_Language = stored < 0 ? GetSystemLanguage() : static_cast<SystemLanguage>(stored);
    if (IsListed(m_Language)) SetLang(GetLangShortString());
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) return;
    Engine::Prefs::SetInt(LAN_KEY, static_cast<int>(language));
    CheckLanguageEnvironment();
    Events::Send<LanguageChangeEvent>();
}

void I18Mgr::SetLang(std::string_view lan) {
    m_LanguagePrefix = Base::ToLower(lan.starts_with('_') ? lan : lan.substr(0, lan.find('_')));
}

std::string I18Mgr::GetLangShortString() {
    if (m_Language == SystemLanguage::Unknown) m_Language = SystemLanguage::English;
    return std::string(IsListed(m_Language) ? kCodes[static_cast<int>(m_Language)] : "Unknown");
}

}  // namespace Pellam
