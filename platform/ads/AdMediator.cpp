/*
 * Turns ad error codes into readable text.
 */
#include "platform/ads/AdMediator.h"

namespace Platform {

std::string ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdErrorCode::NoNetwork: return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case AdErrorCode::NoActivity: return "NoActivity";
        case AdErrorCode::DontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
    }
    // Reached by a value with no case above, such as 500, which gives "500". An enumerator added
    // without a case also ends up here as its number.
    return std::to_string(static_cast<int>(code));
}

}  // namespace Platform
