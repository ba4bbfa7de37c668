#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include "engine/scene/Component.h"
#include "reserve/pellam/ads/model/AdInterface.h"

namespace Pellam {

// Puts a placement's banner over its own place on the screen, and gives its rectangle the banner's size. The banner
// hides whenever the view is disabled.
class AdBannerView : public Engine::Component, public IAdInterfaceEventListener {
public:
    static void Describe(Engine::Fields<AdBannerView>& fields);

    static float DP2Pixel(float dp);
    static float Pixel2DP(float pixels);
    // Through the UI camera.
    static Vector3 Position2ScreenPosition(Vector3 position);
    static Vector3 ScreenPosition2Position(Vector3 screenPosition);
    static void DeleteZPosition(Handle<SceneObject> object);

    AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }
    std::string adPlacementID() const override { return m_AdPlacementName; }

    // An empty name means the placement it has.
    void ShowAd(const std::string& placementName = {});
    void HideAd();
    void BindAdInterface(const std::string& placementName);
    void SyncAdPosition() const;
    void SyncViewSize() const;
    // The banner's top left corner, in dp from the screen's.
    Vector2 GetBannerDPPosition() const;

    void OnAdLoadEvent() override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { HideAd(); }
    void OnDestroy() override { HideAd(); }

private:
    std::string m_AdPlacementName;
    bool m_IsDynamicPosition = false;
    AdSize m_AdSize = AdSize::MediumRectangle;
    bool m_AutoShowOnEnable = true;
    Handle<SceneObject> m_CenterRoot;

    bool m_IsShowingAd = false;
    std::shared_ptr<AdInterface> m_AdInterface;
};

}  // namespace Pellam
