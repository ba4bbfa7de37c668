#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"
#include "pellam/Common.h"
#include "pellam/kernel/Log.h"
#include "pellam/kernel/debug/DebugSetting.h"

namespace Pellam {

enum class eServerMode { kLocal, kRemote };
enum class APP_MODE { DebugMode, TestMode, ReleaseMode };

// The settings asset that says how this build runs: its servers, its mode, its log level and its switches.
class AppConfig final : public Engine::Asset, public Base::Tracked {
public:
    static void Describe(Engine::Fields<AppConfig>& fields);

    // The working copy, loaded on first use; changing it leaves the asset alone. With neither the project's asset nor
    // the default one, it is null and the application ends.
    static Handle<AppConfig> S();

    // Applies the log level.
    void InitAppConfig() const;

    APP_MODE appMode() const { return m_AppMode; }
    void SetAppMode(APP_MODE mode) { m_AppMode = mode; }

    // These three have another value in test mode.
    const std::string& serverIp() const { return IsTestMode() ? m_TestServerIp : m_ServerIp; }
    const std::string& websocketUri() const { return IsTestMode() ? m_TestWebsocketUri : m_WebsocketUri; }
    const std::string& KvsServerIp() const { return IsTestMode() ? m_TestKvsServerIp : m_KvsServerIp; }
    uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    const std::string& cloudUrl() const { return m_CloudUtl; }

    // The web host of the publisher's pages, with its scheme and no closing slash.
    const std::string& publisherUrl() const { return m_PublisherUrl; }
    bool isGuideActive() const { return m_IsGuideActive; }
    // Whether tables may be downloaded, and from which version folder, if any.
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    bool isCloudLanguage() const { return m_IsCloudLanguage; }
    bool isCloudCashout() const { return m_IsCloudCashout; }
    bool isCloudLevel() const { return m_IsCloudLevel; }

    const std::string& TazelAppkey() const { return m_TazelAppKey; }
    const std::string& TazelChannelID() const { return m_TazelChannelID; }
    const std::string& AppCode() const { return m_AppCode; }

    const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }

    // The fields as content names them. Tests set them on the working copy.
    std::string m_ServerIp;
    uint32_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_TazelAppKey;
    std::string m_TazelChannelID;
    std::string m_WebsocketUri;
    std::string m_CloudUtl;
    bool m_IsCloudLanguage = false;
    bool m_IsCloudCashout = false;
    bool m_IsCloudLevel = false;
    std::string m_TestServerIp;
    std::string m_TestWebsocketUri;
    std::string m_KvsServerIp;
    std::string m_TestKvsServerIp;
    std::string m_AppCode;
    std::string m_PublisherUrl;

private:
    bool IsTestMode() const { return m_AppMode == APP_MODE::TestMode; }
};

}  // namespace Pellam
