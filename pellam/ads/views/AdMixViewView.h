#pragma once

#include "engine/scene/Component.h"
#include "pellam/ads/MixAd.h"
#include "pellam/kernel/Timer.h"

namespace Pellam {

// The layouts that ad_native_view may name.
namespace AdMixViewStyle {

inline constexpr const char* SMALL = "taurusx_ads_nativead_small";
inline constexpr const char* MEDIUM = "taurusx_ads_nativead_medium";
inline constexpr const char* LARGE_1 = "taurusx_ads_nativead_large_1";
inline constexpr const char* LARGE_2 = "taurusx_ads_nativead_large_2";
inline constexpr const char* LARGE_3 = "taurusx_ads_nativead_large_3";
inline constexpr const char* LARGE_4 = "taurusx_ads_nativead_large_4";
inline constexpr const char* CUSTOM = "taurusx_native_layout";

}  // namespace AdMixViewStyle

// Shows an ad that the network draws at a point of the screen, and tries again a few times when none is ready.
// While it is bound to no ad of the generic model, which the game doesn't link, it does nothing.
class AdMixViewView : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdMixViewView>& fields);

    void BindAdInterface(const std::string& placementId);
    const std::string& adPlacementID() const { return m_AdPlacementName; }
    // In game time; 0 seconds for no further tries.
    void SetRetryParams(int seconds, int count);

    // x is in pixels and y in canvas units. The position is a code of the model's.
    void ShowAd(int x = 0, int y = 0, int position = MixAd::kCustomPosition);
    void SetMixViewAdPosY(int x, int y, int position = MixAd::kCustomPosition);
    void HideAd();
    // False without a placement.
    bool IsAdTimeShowable() const;

private:
    static int AppropDifferScreenY(int y);

    bool HasInterface() const { return m_Ad && m_Ad->HasInterface(); }

    void Place(int x, int y, int position) const;
    void DoShowAd();
    bool TryShow();
    void ShowBackground(bool isShown) const;

    bool m_AutoShowOnEnable = true;
    Handle<SceneObject> m_ObjViewbg;
    std::string m_AdPlacementName;

    // Null without a placement of that name.
    std::shared_ptr<MixAd> m_Ad;
    int m_RetryTimer = Timer::kNone;
    int m_RetryDuration = 2;
    int m_RetryCount = 2;
};

}  // namespace Pellam
