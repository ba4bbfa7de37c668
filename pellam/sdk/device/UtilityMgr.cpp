/*
 * Looks up a language's ad ratio in a map built by turning the analytics table, which lists
 * languages under each ratio, the other way round.
 */
#include "pellam/sdk/device/UtilityMgr.h"

#include "pellam/kernel/Log.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/tables/I18Mgr.h"
#include "platform/bridge/Phone.h"

namespace Pellam {

float UtilityMgr::getRatio() { return getRatio(EnumeratorName(GetSystemLanguage())); }

float UtilityMgr::getRatio(std::string_view language) {
    constexpr float kDefaultRatio = 0.1f;
    // Fills the map if OnSingletonInit hasn't done so yet.
    if (ratioDic.empty()) InitCountryRatio();
    const auto found = ratioDic.find(language);
    const bool isKnown = found != ratioDic.end();
    const float ratio = isKnown ? found->second : kDefaultRatio;
    Log::i("{0}lang ==>{1}ratio ==>{2}", isKnown ? "" : "nodic ", language, ratio);
    return ratio;
}

void UtilityMgr::Vibrate() const { Platform::Phone::Vibrate(); }

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // emplace keeps the first entry, so a language listed twice has the ratio met first.
        for (const std::string_view language : languages) ratioDic.emplace(language, ratio);
    }
}

}  // namespace Pellam
