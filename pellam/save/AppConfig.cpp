#include "pellam/save/AppConfig.h"

#include "engine/app/App.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/ResLoader.h"

namespace Pellam {

constexpr auto EnumNames(eServerMode) {
    return std::to_array<Engine::EnumName<eServerMode>>(
        {{"kLocal", eServerMode::kLocal}, {"kRemote", eServerMode::kRemote}});
}

constexpr auto EnumNames(APP_MODE) {
    using enum APP_MODE;
    return std::to_array<Engine::EnumName<APP_MODE>>(
        {{"DebugMode", DebugMode}, {"TestMode", TestMode}, {"ReleaseMode", ReleaseMode}});
}

constexpr auto EnumNames(LogLevel) {
    using enum LogLevel;
    return std::to_array<Engine::EnumName<LogLevel>>({{"None", None},
                                                      {"Exception", Exception},
                                                      {"Error", Error},
                                                      {"Warning", Warning},
                                                      {"Normal", Normal},
                                                      {"Max", Max}});
}

namespace {

struct WorkingCopy : TSingleton<WorkingCopy> {
    void OnSingletonInit() override {
        std::shared_ptr<ResLoader> loader = ResLoader::Allocate("AppConfig");
        auto asset = loader->LoadSync<AppConfig>(ProjectPathConfig::appConfigPath());
        if (!asset) {
            Log::w("Not Find App Config, Will Use Default App Config.");
            loader->ReleaseAllRes();
            asset = loader->LoadSync<AppConfig>(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
        }
        ResLoader::RecycleAndClear(loader);

        if (asset) {
            config = std::make_unique<AppConfig>(*asset);
        } else {
            const std::string error = "Not Find Default App Config File!";
            Log::e(error);
            Engine::App::Abort(error);
        }
    }

    std::unique_ptr<AppConfig> config;
};

}  // namespace

void AppConfig::Describe(Engine::Fields<AppConfig>& fields) {
    fields.Optional("m_ServerIp", &AppConfig::m_ServerIp);
    fields.Optional("m_ServerPort", &AppConfig::m_ServerPort);
    fields.Optional("m_ServerMode", &AppConfig::m_ServerMode);
    fields.Optional("m_AppMode", &AppConfig::m_AppMode);
    fields.Optional("m_DebugSetting", &AppConfig::m_DebugSetting);
    fields.Optional("m_LogLevel", &AppConfig::m_LogLevel);
    fields.Optional("m_IsGuideActive", &AppConfig::m_IsGuideActive);
    fields.Optional("m_IsResUpdateActive", &AppConfig::m_IsResUpdateActive);
    fields.Optional("m_ResUpdateVersion", &AppConfig::m_ResUpdateVersion);
    fields.Optional("m_TazelAppKey", &AppConfig::m_TazelAppKey);
    fields.Optional("m_TazelChannelID", &AppConfig::m_TazelChannelID);
    fields.Optional("m_WebsocketUri", &AppConfig::m_WebsocketUri);
    fields.Optional("m_CloudUtl", &AppConfig::m_CloudUtl);
    fields.Optional("m_IsCloudLanguage", &AppConfig::m_IsCloudLanguage);
    fields.Optional("m_IsCloudCashout", &AppConfig::m_IsCloudCashout);
    fields.Optional("m_IsCloudLevel", &AppConfig::m_IsCloudLevel);
    fields.Optional("m_TestServerIp", &AppConfig::m_TestServerIp);
    fields.Optional("m_TestWebsocketUri", &AppConfig::m_TestWebsocketUri);
    fields.Optional("m_KvsServerIp", &AppConfig::m_KvsServerIp);
    fields.Optional("m_TestKvsServerIp", &AppConfig::m_TestKvsServerIp);
    fields.Optional("m_AppCode", &AppConfig::m_AppCode);
    fields.Optional("m_PublisherUrl", &AppConfig::m_PublisherUrl);
}

Handle<AppConfig> AppConfig::S() { return WorkingCopy::S()->config.get(); }

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    Log::SetLevel(m_LogLevel);
}

}  // namespace Pellam
