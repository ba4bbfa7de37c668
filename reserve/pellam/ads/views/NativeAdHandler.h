#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include <memory>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "pellam/ads/AdDefine.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Pellam {

// A source of ads that the game draws itself, from their texts and pictures. These may arrive at different times.
class INativeAdHandler {
public:
    using LoadListener = Run<INativeAdHandler&>;

    virtual ~INativeAdHandler() = default;

    virtual std::string adTitle() const { return {}; }
    virtual std::string socialContext() const { return {}; }
    virtual std::string callToAction() const { return {}; }
    virtual std::shared_ptr<Engine::Sprite> iconSprite() const { return nullptr; }
    virtual std::shared_ptr<Engine::Sprite> coverImage() const { return nullptr; }
    virtual AdState adState() const = 0;

    // Tells the network what shows the ad, and what can be clicked.
    virtual void RegisterGameObjectForImpression(Handle<SceneObject> /*root*/,
                                                 std::span<const Handle<Engine::Button>> /*buttons*/) {}
    virtual void UnRegisterGameObjectForImpression() {}
    virtual void LoadAd() = 0;
    virtual void Bind(const LoadListener& textLoadL, const LoadListener& iconLoadL,
                      const LoadListener& coverImageL) = 0;
    virtual void UnBind(const LoadListener& textLoadL, const LoadListener& iconLoadL,
                        const LoadListener& coverImageL) = 0;
};

// Base of a network's native handler. The subclass loads in LoadAdInner and reports each part as it arrives.
class NativeAdHandler : public Engine::Component, public INativeAdHandler {
public:
    static void Describe(Engine::Fields<NativeAdHandler>& fields);

    const std::string& adName() const { return m_AdName; }
    void SetAdName(std::string name) { m_AdName = std::move(name); }
    AdState adState() const override { return m_AdState; }

    void LoadAd() override;
    void Bind(const LoadListener& textLoadL, const LoadListener& iconLoadL, const LoadListener& coverImageL) override;
    void UnBind(const LoadListener& textLoadL, const LoadListener& iconLoadL, const LoadListener& coverImageL) override;

    void OnTextLoadFinish();
    void OnIconLoadFinish() { On_AdIconLoadFinish(*this); }
    void OnCoverImageLoadFinish() { On_AdCoverImageLoadFinsh(*this); }

protected:
    virtual void CleanCurrentAD() {}
    virtual void LoadAdInner() {}
    void OnDestroy() override { CleanCurrentAD(); }

    std::string m_AdName;
    std::string m_AdUnitID;
    AdState m_AdState = AdState::NONE;
    int m_RefCount = 0;  // Of the views that are bound.

private:
    Signal<INativeAdHandler&> On_AdTextLoadFinish;
    Signal<INativeAdHandler&> On_AdIconLoadFinish;
    Signal<INativeAdHandler&> On_AdCoverImageLoadFinsh;
};

// Keeps the place in the UI where native handlers' objects live.
class NativeAdHandlerPanel : public Engine::Component {
public:
    // Makes that place, if there is none.
    static void Open();

    static inline Handle<SceneObject> adRoot;
};

}  // namespace Pellam
