#pragma once

#include <string>

#include "pellam/kernel/Run.h"

// Kept in reserve: no screen of the game plays an ad of the multi-network model, which these are for.
//
// The short way for a screen to play an ad of the generic model, with the usual analytics and toasts.
namespace Pellam::CustomExtensions {

bool IsAdReady(const std::string& interfaceName);
// Also heeds the placement's interval.
bool IsMixViewAdReady(const std::string& placementId);
// It runs after every ad that succeeded.
void SetAdCommonCallback(Run<> action);

// The request is a rewarded one when the placement's id contains "MainReward". `successCallBack` is told whether
// the ad was clicked. Without a ready ad no callback runs.
void PlayAd(const std::string& tag, Run<bool> successCallBack, Run<> failedCallBack, const std::string& interfaceName,
            const std::string& placementId);
void PlayInterAd(const std::string& tag, Run<bool> callBack, const std::string& interfaceName,
                 const std::string& placementId);

}  // namespace Pellam::CustomExtensions
