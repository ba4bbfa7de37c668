/*
 * Drives the AppLog library on Android by passing its Java class and method names as text to the
 * class bridge, so the compiler cannot check them. The constructor fetches the activity and the
 * application, and InitConf builds the config object and starts the library. The other methods
 * look at m_Inited first and reach the library only once it is set.
 */
#include "pellam/sdk/adapters/RangersClient.h"

namespace Pellam {
namespace {

using Platform::ClassBridge;
using Platform::ForeignRef;
using Platform::ForeignValue;
using Platform::ValueAs;

ForeignValue CallAppLog(std::string_view method, const Platform::ForeignArgs& args) {
    return ClassBridge::Get().CallStatic("com.bytedance.applog.AppLog", method, args);
}

// Numbers stay numbers in the JSON. A float is widened because Android's JSONObject has a put for
// double but none for float. What reads as neither int nor float becomes text.
ForeignValue ToJsonValue(const Base::Arg& value) {
    if (const auto number = value.TryGet<int>()) return *number;
    if (const auto number = value.TryGet<float>()) return static_cast<double>(*number);
    return ParamText(value);
}

}  // namespace

RangersAndroidClient::RangersAndroidClient()
    : m_Context(ClassBridge::Get().GetActivity()),
      m_Application(ValueAs<ForeignRef>(ClassBridge::Get().Call(m_Context, "getApplication", {}))) {}

void RangersAndroidClient::InitConf(const std::string& appId, const std::string& channel) {
    ClassBridge& bridge = ClassBridge::Get();
    ForeignRef config = bridge.Create("com.bytedance.applog.InitConfig", {appId, channel});
    // Each setter's returned object replaces config, so the next step works on the result of the
    // last.
    const auto refine = [&](std::string_view method, const ForeignValue& value) {
        config = ValueAs<ForeignRef>(bridge.Call(config, method, {value}));
    };
    refine("setUriConfig", 1);
    refine("setPicker", bridge.Create("com.bytedance.applog.picker.Picker", {m_Application, config}));
    // The result is not read here, so config keeps the reference it had.
    bridge.Call(config, "setAbEnable", {true});
    refine("setEnablePlay", true);
    refine("setAutoStart", true);
    CallAppLog("init", {m_Context, config});
    // Set after init has returned, because this flag opens the library to the other methods.
    m_Inited = true;
}

void RangersAndroidClient::SetUserId(const std::string& uuid) {
    if (m_Inited) CallAppLog("setUserUniqueID", {uuid});
}

void RangersAndroidClient::SendEvent(const std::string& label, const ObjectMap* dictParams) {
    if (!m_Inited) return;
    Platform::ForeignArgs args{label};
    // Null parameters send the label alone. An empty map still adds an empty JSON object.
    if (dictParams) {
        const ForeignRef json = ClassBridge::Get().Create("org.json.JSONObject", {});
        for (const auto& [key, value] : *dictParams) ClassBridge::Get().Call(json, "put", {key, ToJsonValue(value)});
        args.push_back(json);
    }
    CallAppLog("onEventV3", args);
}

int RangersAndroidClient::GetABIntValue(const std::string& key, int defaultVal) {
    return ValueAs<int>(GetABValue(key, defaultVal));
}

std::string RangersAndroidClient::GetABStringValue(const std::string& key, const std::string& defaultVal) {
    return ValueAs<std::string>(GetABValue(key, defaultVal));
}

bool RangersAndroidClient::GetABBoolValue(const std::string& key, bool defaultVal) {
    return ValueAs<bool>(GetABValue(key, defaultVal));
}

std::optional<std::string> RangersAndroidClient::GetABVersion() {
    if (!m_Inited) return std::nullopt;
    return ValueAs<std::string>(CallAppLog("getAbSdkVersion", {}));
}

// The default travels with the key, and before InitConf it comes straight back, so the typed
// getters can unpack either result the same way.
ForeignValue RangersAndroidClient::GetABValue(const std::string& key, const ForeignValue& defaultVal) const {
    return m_Inited ? CallAppLog("getAbConfig", {key, defaultVal}) : defaultVal;
}

IRangersClient& RangersClientMgr::GetInstance() {
    // The first call creates the client, and with it looks up the activity.
    if (!m_RangersInstance) m_RangersInstance = std::make_unique<RangersAndroidClient>();
    return *m_RangersInstance;
}

}  // namespace Pellam
