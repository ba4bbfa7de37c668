/*
 * Sends rating requests to the in-game panel or the store page, and paces them by a count of
 * calls.
 */
#include "pellam/sdk/social/RateMgr.h"

#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/social/SocialMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void Plugin::RateHandler_Android::RequestReview() { UIMgr::S()->OpenTopPanel(EngineUI::RatePanel); }

void Plugin::RateHandler_Android::OpenRatingPage() { SocialMgr::S()->OpenMarketRatePage(); }

void Plugin::RateHandler_Editor::OpenRatingPage() { Log::i("No rating page for editor."); }

const std::string& RateMgr::iOS_App_ID() { return SDKConfig::S()->iosAppID; }

const std::string& RateMgr::Android_App_ID() { return SDKConfig::S()->bundleIDAndroid; }

bool RateMgr::RequestReviewCount(int frequency) {
    ++m_RateCount;
    // Testing kNever first keeps its value, 0, from reaching the modulo as a divisor. With a
    // frequency of 3, calls 3, 6 and 9 ask.
    const bool isDue = frequency == kAlways || (frequency != kNever && m_RateCount % frequency == 0);
    if (isDue) RequestReview();
    return isDue;
}

}  // namespace Pellam
