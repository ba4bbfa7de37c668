#pragma once

#include "pellam/sdk/adapters/KestrumClient.h"
#include "platform/bridge/ClassBridge.h"

namespace Pellam::Kestrum::Platforms::Android {

struct Utils {
    static constexpr std::string_view EmbedMgrClassName = "haldor.embed.Kestrum";

    // A map on the phone's side; null for no map.
    static Platform::ForeignRef DictToMap(const TextMap* dictionary);
};

// Calls the SDK's library through the class bridge. In an app without the library every call does nothing.
class KestrumAndroidClient : public IKestrumClient {
public:
    KestrumAndroidClient();

    void Init(const KestrumConfig& config) override;
    void SetWhitelist(const std::vector<std::string>& evtNames) override;
    void SetBlacklist(const std::vector<std::string>& evtNames) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserAppId(const std::string& userAppId) override;
    void ReportSignUpSuccess(const std::string& type) override;
    void ReportSignUpFailed(const std::string& type, const std::string& description) override;
    void ReportLogInSuccess(const std::string& type) override;
    void ReportLogInFailed(const std::string& type, const std::string& description) override;
    void ReportLogOutSuccess(const std::string& context) override;
    void ReportLogOutFailed(const std::string& description) override;
    void ReportUserADReward(const std::string& itemId, const std::string& itemType, const std::string& description,
                            const std::string& value) override;
    void ReportCustomEvent(const std::string& eventName, const TextMap* eventValues) override;
    void SetEventProperty(const std::string& key, const std::string& value) override;
    void RemoveEventProperty(const std::string& key) override;

private:
    void CallStatic(std::string_view method, const Platform::ForeignArgs& args) const;

    bool m_HasEmbedMgrClass;
    Platform::ForeignRef m_EmbedMgrInstance;
    Platform::ForeignRef m_Context;
};

}  // namespace Pellam::Kestrum::Platforms::Android
