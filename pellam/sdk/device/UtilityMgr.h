#pragma once

#include <map>
#include <string>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Estimates what ads earn on this device from its language, and buzzes it.
class UtilityMgr : public TSingleton<UtilityMgr> {
public:
    using RatioMap = std::map<std::string, float, std::less<>>;

    // 1 for the languages that earn most, down to 0.1.
    float getRatio();
    // The same for a language by name, such as "ChineseTraditional".
    float getRatio(std::string_view language);
    void Vibrate() const;

    void OnSingletonInit() override { InitCountryRatio(); }

    RatioMap ratioDic;
    RatioMap ECPM_RATIO_DIC;

private:
    void InitCountryRatio();
};

}  // namespace Pellam
