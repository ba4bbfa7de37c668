#include "pellam/sdk/adapters/KestrumAndroidClient.h"

#include "base/Text.h"
#include "pellam/sdk/SDKConfig.h"

namespace Pellam::Kestrum::Platforms {

std::unique_ptr<IKestrumClient> ClientFactory::GetKestrumClient() {
    return std::make_unique<Android::KestrumAndroidClient>();
}

namespace Android {

using Platform::ClassBridge;
using Platform::ForeignRef;
using Platform::ValueAs;

ForeignRef Utils::DictToMap(const TextMap* dictionary) {
    if (!dictionary) return nullptr;
    const ForeignRef map = ClassBridge::Get().Create("java.util.HashMap", {});
    for (const auto& [key, value] : *dictionary) ClassBridge::Get().Call(map, "put", {key, value});
    return map;
}

KestrumAndroidClient::KestrumAndroidClient()
    : m_HasEmbedMgrClass(ClassBridge::Get().HasClass(Utils::EmbedMgrClassName)) {
    if (!m_HasEmbedMgrClass) return;
    m_EmbedMgrInstance =
        ValueAs<ForeignRef>(ClassBridge::Get().CallStatic(Utils::EmbedMgrClassName, "getInstance", {}));
}

void KestrumAndroidClient::Init(const KestrumConfig& config) {
    ClassBridge& bridge = ClassBridge::Get();
    m_Context = ValueAs<ForeignRef>(bridge.Call(bridge.GetActivity(), "getApplication", {}));
    if (!m_EmbedMgrInstance) return;

    ForeignRef builder = ValueAs<ForeignRef>(bridge.Call(m_EmbedMgrInstance, "enableDebugMode", {config.isDebugMode}));
    // The framework starts the other services itself.
    for (const char* service : {"enableAppsFlyer", "enableUmeng", "enableFacebook", "enableFireBase"}) {
        builder = ValueAs<ForeignRef>(bridge.Call(builder, service, {false}));
    }
    bridge.Call(builder, "init", {m_Context});
}

void KestrumAndroidClient::SetWhitelist(const std::vector<std::string>& evtNames) {
    CallStatic("setWhitelist", {Base::Join(evtNames, ",")});
}

void KestrumAndroidClient::SetBlacklist(const std::vector<std::string>& evtNames) {
    CallStatic("setBlacklist", {Base::Join(evtNames, ",")});
}

void KestrumAndroidClient::SetUserProperty(const std::string& key, const std::string& value) {
    CallStatic("setUserProperty", {m_Context, key, value});
}

void KestrumAndroidClient::SetUserAppId(const std::string& userAppId) {
    CallStatic("setUserAppId", {m_Context, userAppId});
}

void KestrumAndroidClient::ReportSignUpSuccess(const std::string& type) {
    CallStatic("reportSignUpSuccess", {m_Context, type});
}

void KestrumAndroidClient::ReportSignUpFailed(const std::string& type, const std::string& description) {
    CallStatic("reportSignUpFailed", {m_Context, type, description});
}

void KestrumAndroidClient::ReportLogInSuccess(const std::string& type) {
    CallStatic("reportLogInSuccess", {m_Context, type});
}

void KestrumAndroidClient::ReportLogInFailed(const std::string& type, const std::string& description) {
    CallStatic("reportLogInFailed", {m_Context, type, description});
}

void KestrumAndroidClient::ReportLogOutSuccess(const std::string& /*context*/) {
    CallStatic("reportLogOutSuccess", {m_Context});
}

void KestrumAndroidClient::ReportLogOutFailed(const std::string& description) {
    CallStatic("reportLogOutFailed", {m_Context, description});
}

void KestrumAndroidClient::ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                              const std::string& description, const std::string& value) {
    CallStatic("reportUserADReward", {m_Context, itemId, itemType, description, value});
}

void KestrumAndroidClient::ReportCustomEvent(const std::string& eventName, const TextMap* eventValues) {
    CallStatic("reportCustomEvent", {m_Context, eventName, Utils::DictToMap(eventValues)});
}

void KestrumAndroidClient::SetEventProperty(const std::string& key, const std::string& value) {
    CallStatic("setEventProperty", {m_Context, key, value});
}

void KestrumAndroidClient::RemoveEventProperty(const std::string& key) {
    CallStatic("removeEventProperty", {m_Context, key});
}

void KestrumAndroidClient::CallStatic(std::string_view method, const Platform::ForeignArgs& args) const {
    if (m_HasEmbedMgrClass) ClassBridge::Get().CallStatic(Utils::EmbedMgrClassName, method, args);
}

}  // namespace Android
}  // namespace Pellam::Kestrum::Platforms
