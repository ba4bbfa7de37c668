/*
 * Holds the two orders in which ad networks are numbered, the step from one to the other, and the
 * table of earnings by language. The conversion goes through the network's name, so both lists
 * must spell it alike.
 */
#include "pellam/sdk/analytics/DataAnalysisDefine.h"

#include <algorithm>

namespace Pellam::DataAnalysisDefine {
namespace {

// A name's position is its number: mopub is 0, facebook 3, unknown 37. A new name belongs at the
// end, as one put in between would shift the numbers after it.
constexpr std::string_view kPlatforms[] = {
    "mopub",  "adx",        "admob",    "facebook",     "applovin",     "max",       "unity",
    "fyber",  "ironsource", "adcolony", "chartboost",   "vungle",       "displayio", "alt",
    "senjoy", "appnext",    "bat",      "inmobi",       "inneractive",  "csj",       "gdt",
    "spread", "dspmob",     "tazel",    "360",          "4399",         "baidu",     "mobvista",
    "oppo",   "vivo",       "xiaomi",   "creative",     "duadplatform", "amazon",    "flurry",
    "tapjoy", "nend",       "unknown",  "adgeneration", "maio",         "aligames"};

// Positions count here too: unknown is 0, adcolony 1, pangle 39.
constexpr std::string_view kOrvikPlatforms[] = {
    "unknown",  "adcolony",    "admob",       "applovin", "chartboost", "facebook", "ironsource",   "mopub",
    "unity",    "marketplace", "fyber",       "inmobi",   "vungle",     "dfp",      "creative",     "duadplatform",
    "baidu",    "displayio",   "csj",         "gdt",      "amazon",     "flurry",   "tapjoy",       "360",
    "xiaomi",   "4399",        "oppo",        "vivo",     "mobvista",   "nend",     "adgeneration", "maio",
    "aligames", "criteo",      "zhonghuiads", "tms",      "five",       "kuaishou", "imobile",      "pangle"};

}  // namespace

const std::span<const std::string_view> PLATFORMLIST = kPlatforms;
const std::span<const std::string_view> OrvikPlatformList = kOrvikPlatforms;

int GetPlatformIndexByOrvikIndex(int index) {
    // The end of the list means "not found", for a bad index and for a missing name alike. Index 1
    // is adcolony and gives 9. Index 39 is pangle, which the first list lacks, and gives 37, as do
    // -1 and 40.
    auto found = PLATFORMLIST.end();
    if (index >= 0 && index < std::ssize(OrvikPlatformList))
        found = std::ranges::find(PLATFORMLIST, OrvikPlatformList[index]);
    if (found == PLATFORMLIST.end()) found = std::ranges::find(PLATFORMLIST, "unknown");
    return static_cast<int>(found - PLATFORMLIST.begin());
}

// Built on the first call and shared afterwards. The groups run from the highest ratio down, and
// their order decides for repeated languages: English counts as 1.0 and Spanish as 0.6.
const std::vector<LanguageGroup>& countryRatioDic() {
    static const std::vector<LanguageGroup> s_Groups = {
        {1.0f, {"Dutch", "English", "German", "Swedish", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"ChineseTraditional", "Icelandic", "French", "Finnish", "Spanish", "English"}},
        {0.36f,
         {"Korean", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian", "Spanish"}},
        {0.1f,
         {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian", "Russian",
          "Ukrainian"}},
    };
    return s_Groups;
}

}  // namespace Pellam::DataAnalysisDefine
