#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <string>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

class TDAdConfig;

// Sends the impressions-per-user events of one ad interface. Only rewarded, interstitial and mixed ads have any.
class AdEventLogger {
public:
    explicit AdEventLogger(int adType);

    // Once each install day, so that players who saw no ad count too.
    void LogIPUInit() const;
    // An ad has earned. With a row, its network is reported as well.
    void LogIPU(const TDAdConfig* row) const;
    // The steps of ADLabelDefine are no longer reported.
    void Log(const std::string& /*label*/) const {}
    void LogFill(const TDAdConfig& /*row*/) const {}
    void LogRequest(const TDAdConfig& /*row*/) const {}

    bool isEnable = true;
    std::string adPlacement;
    std::string adTag;
    std::string adInterface;

private:
    const char* m_IPUEventKey = nullptr;
    const char* m_ImpressionKey = nullptr;
};

// Counts the ads that each interface has earned, in the preference of the interface's name, and reports every tenth.
class AdAnalysisMgr : public TSingleton<AdAnalysisMgr> {
public:
    void RecordAdReward(const std::string& adInterface) const;
};

}  // namespace Pellam
