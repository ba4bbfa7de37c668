#include "pellam/sdk/AppActivity.h"

#include "platform/bridge/ClassBridge.h"

namespace Pellam::AppActivity {
namespace {

using Platform::ClassBridge;

template <class Result, class... Arguments>
Result Call(std::string_view method, const Arguments&... arguments) {
    ClassBridge& bridge = ClassBridge::Get();
    return Platform::ValueAs<Result>(
        bridge.CallStatic(Platform::GetAppActivityClass(), method, {bridge.GetActivity(), arguments...}));
}

}  // namespace

bool ApplovinMaxAdsLog() {
    return !ClassBridge::Get().HasClass(Platform::GetAppActivityClass()) || Call<bool>("ApplovinMaxAdsLog");
}

void AfInitSuccess() { Call<bool>("AfInitSuccess"); }

std::string GetOpenUdid() { return Call<std::string>("GetOpenUdid"); }

Bytes HttpCompress(const std::string& json) { return Call<Bytes>("HttpCompress", json); }

Bytes HttpEncrypt(const Bytes& data) { return Call<Bytes>("HttpEncrypt", data); }

Bytes HttpDecrypt(const Bytes& data) { return Call<Bytes>("HttpDecrypt", data); }

}  // namespace Pellam::AppActivity
