#pragma once

#include <memory>

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"
#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/ParamMap.h"
#include "platform/analytics/AppBackend.h"

namespace Pellam {

// Tells the app's native side that the attribution SDK has reported.
class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;
    virtual void AfInitSuccessEvent() = 0;
};

class AndroidFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    void AfInitSuccessEvent() override;
};

class DefauleFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    void AfInitSuccessEvent() override {}
};

// Starts the backend SDK, fetches the remote configuration once a run, and hands the values to the milestones and
// the ad manager. They get what is active at that moment, so fetched values count from the next run. Its events go
// straight to the backend, not through the analytics hub.
class FirebaseMgr : public TMonoSingleton<FirebaseMgr>, public IFirebaseAdapter, public SDKFacade {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/FirebaseMgr";

    // `onReady` runs once the SDK has found what it needs on the device.
    void Init(Run<> onReady = {});
    // Whether the player is in the test group "b"; false until the fetch has completed.
    bool GetABTest() const;

    int GetPriorityScore() const override { return 0; }
    void AfInitSuccessEvent() override { m_Adapter->AfInitSuccessEvent(); }

    void CustomEvent(const std::string& event) const;
    void CustomEvent(const std::string& event, const std::string& key, const Platform::EventValue& value) const;
    void CustomEventWithStruct(const std::string& event, const TextMap& map) const;
    // These two report a value in US dollars.
    void CustomEventWithVavudu25(const std::string& event, double ecpm) const;
    void CustomEventWithVavudu30(float ecpm) const;

private:
    void OnDependenciesChecked(const std::string& problem);
    void SetDefaultsAsync();
    void FetchComplete(Platform::FetchStatus status);
    void InitDataMgr() const;
    void OnAttribution(const SDKConfFetchedEvent& event);
    void CustomABTestEvent() const;

    std::unique_ptr<IFirebaseAdapter> m_Adapter = std::make_unique<DefauleFirebaseAdapter>();
    Run<> m_OnReady;
    bool m_RemoteFinish = false;
    bool m_RemoteSuccess = false;
    bool m_AfSuccess = false;
    Subscriptions m_Events;
};

}  // namespace Pellam
