#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellam/sdk/analytics/ParamMap.h"

namespace Pellam {
struct KestrumConfig;
}

namespace Pellam::Kestrum {
namespace Platforms {

// The in-house analytics SDK, as one platform offers it. The event values may be null.
class IKestrumClient {
public:
    virtual ~IKestrumClient() = default;

    virtual void Init(const KestrumConfig& config) = 0;
    virtual void SetWhitelist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetBlacklist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetUserAppId(const std::string& userAppId) = 0;
    virtual void ReportSignUpSuccess(const std::string& type) = 0;
    virtual void ReportSignUpFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogInSuccess(const std::string& type) = 0;
    virtual void ReportLogInFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogOutSuccess(const std::string& context) = 0;
    virtual void ReportLogOutFailed(const std::string& description) = 0;
    virtual void ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                    const std::string& description, const std::string& value) = 0;
    virtual void ReportCustomEvent(const std::string& eventName, const TextMap* eventValues) = 0;
    virtual void SetEventProperty(const std::string& key, const std::string& value) = 0;
    virtual void RemoveEventProperty(const std::string& key) = 0;
};

// For platforms without the SDK.
class KestrumDummyClient : public IKestrumClient {
public:
    void Init(const KestrumConfig&) override {}
    void SetWhitelist(const std::vector<std::string>&) override {}
    void SetBlacklist(const std::vector<std::string>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserAppId(const std::string&) override {}
    void ReportSignUpSuccess(const std::string&) override {}
    void ReportSignUpFailed(const std::string&, const std::string&) override {}
    void ReportLogInSuccess(const std::string&) override {}
    void ReportLogInFailed(const std::string&, const std::string&) override {}
    void ReportLogOutSuccess(const std::string&) override {}
    void ReportLogOutFailed(const std::string&) override {}
    void ReportUserADReward(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportCustomEvent(const std::string&, const TextMap*) override {}
    void SetEventProperty(const std::string&, const std::string&) override {}
    void RemoveEventProperty(const std::string&) override {}
};

// Hands every call to another client, which is a dummy until a subclass sets one.
class KestrumForwarder : public IKestrumClient {
public:
    void Init(const KestrumConfig& config) override { m_Client->Init(config); }
    void SetWhitelist(const std::vector<std::string>& evtNames) override { m_Client->SetWhitelist(evtNames); }
    void SetBlacklist(const std::vector<std::string>& evtNames) override { m_Client->SetBlacklist(evtNames); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        m_Client->SetUserProperty(key, value);
    }
    void SetUserAppId(const std::string& userAppId) override { m_Client->SetUserAppId(userAppId); }
    void ReportSignUpSuccess(const std::string& type) override { m_Client->ReportSignUpSuccess(type); }
    void ReportSignUpFailed(const std::string& type, const std::string& description) override {
        m_Client->ReportSignUpFailed(type, description);
    }
    void ReportLogInSuccess(const std::string& type) override { m_Client->ReportLogInSuccess(type); }
    void ReportLogInFailed(const std::string& type, const std::string& description) override {
        m_Client->ReportLogInFailed(type, description);
    }
    void ReportLogOutSuccess(const std::string& context) override { m_Client->ReportLogOutSuccess(context); }
    void ReportLogOutFailed(const std::string& description) override { m_Client->ReportLogOutFailed(description); }
    void ReportUserADReward(const std::string& itemId, const std::string& itemType, const std::string& description,
                            const std::string& value) override {
        m_Client->ReportUserADReward(itemId, itemType, description, value);
    }
    void ReportCustomEvent(const std::string& eventName, const TextMap* eventValues) override {
        m_Client->ReportCustomEvent(eventName, eventValues);
    }
    void SetEventProperty(const std::string& key, const std::string& value) override {
        m_Client->SetEventProperty(key, value);
    }
    void RemoveEventProperty(const std::string& key) override { m_Client->RemoveEventProperty(key); }

protected:
    std::unique_ptr<IKestrumClient> m_Client = std::make_unique<KestrumDummyClient>();
};

struct ClientFactory {
    static std::unique_ptr<IKestrumClient> GetKestrumClient();
};

}  // namespace Platforms

namespace Api {

// The SDK, through the client of the running platform.
class KestrumClient : public Platforms::KestrumForwarder {
public:
    KestrumClient() { m_Client = Platforms::ClientFactory::GetKestrumClient(); }
};

}  // namespace Api
}  // namespace Pellam::Kestrum
