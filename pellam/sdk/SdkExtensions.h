#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pellam/kernel/Run.h"
#include "platform/net/Http.h"

namespace Pellam {

namespace AndroidPermissionDefine {

inline constexpr const char* INTERNET = "android.permission.INTERNET";
inline constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
inline constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
inline constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";

}  // namespace AndroidPermissionDefine

// One entry of the remote key-value store: application, key, namespace and value.
struct RemoteConfData {
    std::string app;
    std::string k;
    std::string ns;
    std::string v;
};

struct RemoteConfResponse {
    // Nothing when the text isn't JSON.
    static std::optional<RemoteConfResponse> Parse(std::string_view json);

    std::optional<RemoteConfData> data;
    std::string msg;
    bool success = false;
};

// The SDK layer's share of the framework's helpers.
namespace CustomExtensions {

using HttpHeaders = std::map<std::string, std::string>;
// It receives the permission's name, and may be empty.
using PermissionCallback = Run<const std::string&>;

Platform::HttpRequest GetRequestHelper_GetRemoteConf(const std::string& appName, const std::string& key,
                                                     const std::string& channelId, const std::string& baseUrl,
                                                     const HttpHeaders& headers = {});
// The callback runs only for a value that exists and isn't empty. A failure is only logged.
void FetchRemoteConfParams(const std::string& appName, const std::string& key, Run<const std::string&> responseCallback,
                           const std::string& channelId, const std::string& baseUrl, const HttpHeaders& headers = {});

bool IsAfNonOrganic();
inline std::string GetSDKChannel() { return "googleplay"; }

bool IsPermissionGranted(const std::string& permission);
// Does nothing when the permission is granted already.
void RequestPermission(const std::string& permission, PermissionCallback onGrantedCallback = {},
                       PermissionCallback onDeniedCallback = {},
                       PermissionCallback onDeniedAndDontAskAgainCallback = {});
// One of the callbacks runs for each permission, also for those that were granted before.
void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback onGrantedCallback,
                        PermissionCallback onDeniedCallback, PermissionCallback onDeniedAndDontAskAgainCallback);
void RequestSensitivePermissions();

}  // namespace CustomExtensions
}  // namespace Pellam
