#include "pellam/sdk/SdkExtensions.h"

#include "base/Console.h"
#include "base/Text.h"
#include "pellam/sdk/JsonReply.h"
#include "pellam/sdk/adapters/AppsFlyerInstance.h"
#include "platform/system/Permissions.h"

namespace Pellam {

std::optional<RemoteConfResponse> RemoteConfResponse::Parse(std::string_view json) {
    const JsonReply reply = JsonReply::Parse(json);
    if (!reply) return std::nullopt;
    RemoteConfResponse response{.msg = reply["msg"].AsText(), .success = reply["success"].AsText() == "true"};
    if (const JsonReply data = reply["data"]) {
        response.data = {data["app"].AsText(), data["k"].AsText(), data["ns"].AsText(), data["v"].AsText()};
    }
    return response;
}

namespace CustomExtensions {

Platform::HttpRequest GetRequestHelper_GetRemoteConf(const std::string& appName, const std::string& key,
                                                     const std::string& channelId, const std::string& baseUrl,
                                                     const HttpHeaders& headers) {
    using Base::PercentEncode;
    Platform::HttpRequest request{
        .url = baseUrl +
               Format("/v1/kv/{0}/{1}/{2}", PercentEncode(appName), PercentEncode(channelId), PercentEncode(key)),
        .headers = headers,
        .timeoutSeconds = 15,
        .retries = 3,
        .retryDelaySeconds = 5,
    };
    request.headers.emplace("Content-Type", "application/json");
    return request;
}

void FetchRemoteConfParams(const std::string& appName, const std::string& key, Run<const std::string&> responseCallback,
                           const std::string& channelId, const std::string& baseUrl, const HttpHeaders& headers) {
    const auto onDone = [responseCallback](const Platform::HttpResponse& response) {
        if (response.status != 0 && response.status != Platform::kHttpOk) {
            return Base::Console::Error(Format("{0} >>> {1}", response.status, response.error));
        }
        if (!response.IsOk()) {
            Base::Console::Error(response.error);
            return Base::Console::Error("remote conf :The request failed");
        }
        try {
            const auto reply = RemoteConfResponse::Parse(response.GetText());
            if (!reply) throw std::runtime_error("The reply isn't JSON");
            if (reply->success && reply->data && !reply->data->v.empty()) responseCallback(reply->data->v);
        } catch (const std::exception& error) {
            Base::Console::Error(std::string("remote conf :") + error.what());
        }
    };
    Platform::SendHttp(GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, headers), onDone);
}

bool IsAfNonOrganic() { return AppsFlyerInstance::IsNonOrganicUser(); }

bool IsPermissionGranted(const std::string& permission) { return Platform::Permissions::Get().IsGranted(permission); }

void RequestPermission(const std::string& permission, PermissionCallback onGrantedCallback,
                       PermissionCallback onDeniedCallback, PermissionCallback onDeniedAndDontAskAgainCallback) {
    if (IsPermissionGranted(permission)) return;
    RequestPermissions({permission}, onGrantedCallback, onDeniedCallback, onDeniedAndDontAskAgainCallback);
}

void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback onGrantedCallback,
                        PermissionCallback onDeniedCallback, PermissionCallback onDeniedAndDontAskAgainCallback) {
    using Platform::PermissionAnswer;
    Platform::Permissions::Get().Request(permissions, [=](const std::string& permission, PermissionAnswer answer) {
        switch (answer) {
            case PermissionAnswer::Granted: return onGrantedCallback(permission);
            case PermissionAnswer::Denied: return onDeniedCallback(permission);
            case PermissionAnswer::DeniedForGood: return onDeniedAndDontAskAgainCallback(permission);
        }
    });
}

void RequestSensitivePermissions() {
    using namespace AndroidPermissionDefine;
    for (const char* permission : {READ_PHONE_STATE, WRITE_EXTERNAL_STORAGE, ACCESS_COARSE_LOCATION})
        RequestPermission(permission);
}

}  // namespace CustomExtensions
}  // namespace Pellam
