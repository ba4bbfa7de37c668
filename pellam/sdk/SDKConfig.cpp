#include "pellam/sdk/SDKConfig.h"

#include "engine/scene/Fields.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/ResLoader.h"

namespace Pellam {

void SDKAdapterConfig::Describe(Engine::Fields<SDKAdapterConfig>& fields) {
    fields.Optional("isEnable", &SDKAdapterConfig::isEnable);
    fields.Optional("isDebugMode", &SDKAdapterConfig::isDebugMode);
    fields.Optional("priority", &SDKAdapterConfig::priority);
}

void AppsflyerConfig::Describe(Engine::Fields<AppsflyerConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("appKey", &AppsflyerConfig::appKey);
}

void TalkingDataConfig::Describe(Engine::Fields<TalkingDataConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("appId", &TalkingDataConfig::appId);
}

void ThinkingDataConfig::Describe(Engine::Fields<ThinkingDataConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("appId", &ThinkingDataConfig::appId);
    fields.Optional("serverUrl", &ThinkingDataConfig::serverUrl);
}

void RangersConfig::Describe(Engine::Fields<RangersConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("appId", &RangersConfig::appId);
    fields.Optional("channel", &RangersConfig::channel);
}

void KestrumConfig::Describe(Engine::Fields<KestrumConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("enableAF", &KestrumConfig::enableAF);
    fields.Optional("afAppKey", &KestrumConfig::afAppKey);
}

void TaurusXAdsConfig::Describe(Engine::Fields<TaurusXAdsConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Optional("appIDAndroid", &TaurusXAdsConfig::appIDAndroid);
    fields.Optional("appIDIos", &TaurusXAdsConfig::appIDIos);
}

void DataAnalysisConfig::Describe(Engine::Fields<DataAnalysisConfig>& fields) {
    fields.Optional("isEnable", &DataAnalysisConfig::isEnable);
    fields.Optional("appsflyerConfig", &DataAnalysisConfig::appsflyerConfig);
    fields.Optional("facebookConfig", &DataAnalysisConfig::facebookConfig);
    fields.Optional("firebaseConfig", &DataAnalysisConfig::firebaseConfig);
    fields.Optional("talkingDataConfig", &DataAnalysisConfig::talkingDataConfig);
    fields.Optional("rangersConfig", &DataAnalysisConfig::rangersConfig);
    fields.Optional("kestrumConfig", &DataAnalysisConfig::kestrumConfig);
    fields.Optional("thinkingDataConfig", &DataAnalysisConfig::thinkingDataConfig);
}

void AdsConfig::Describe(Engine::Fields<AdsConfig>& fields) {
    fields.Optional("isEnable", &AdsConfig::isEnable);
    fields.Optional("interstitialAdCoolingTime", &AdsConfig::interstitialAdCoolingTime);
    fields.Optional("rewardedVideoAdCoolingTime", &AdsConfig::rewardedVideoAdCoolingTime);
    fields.Optional("taurusXAdAdsConfig", &AdsConfig::taurusXAdAdsConfig);
    fields.Optional("applovinMaxSdkKey", &AdsConfig::applovinMaxSdkKey);
}

void FBConfig::Describe(Engine::Fields<FBConfig>& fields) {
    fields.Optional("appLinkAndroid", &FBConfig::appLinkAndroid);
    fields.Optional("appLinkiOS", &FBConfig::appLinkiOS);
    fields.Optional("previewImageAndroid", &FBConfig::previewImageAndroid);
    fields.Optional("previewImageiOS", &FBConfig::previewImageiOS);
    fields.Optional("shareLink", &FBConfig::shareLink);
}

void SocialConfig::Describe(Engine::Fields<SocialConfig>& fields) {
    fields.Optional("isEnable", &SocialConfig::isEnable);
    fields.Optional("fbConfig", &SocialConfig::fbConfig);
}

void AccountConfig::Describe(Engine::Fields<AccountConfig>& fields) {
    fields.Optional("isEnable", &AccountConfig::isEnable);
}

void FirebaseConfig::Describe(Engine::Fields<FirebaseConfig>& fields) {
    fields.Optional("description", &FirebaseConfig::description);
    fields.Optional("remoteName", &FirebaseConfig::remoteName);
    fields.Optional("remoteInter", &FirebaseConfig::remoteInter);
}

void SDKConfig::Describe(Engine::Fields<SDKConfig>& fields) {
    fields.Optional("bundleIDIos", &SDKConfig::bundleIDIos);
    fields.Optional("bundleIDAndroid", &SDKConfig::bundleIDAndroid);
    fields.Optional("iosAppID", &SDKConfig::iosAppID);
    fields.Optional("channelID", &SDKConfig::channelID);
    fields.Optional("configServerUrl", &SDKConfig::configServerUrl);
    fields.Optional("dataAnalysisConfig", &SDKConfig::dataAnalysisConfig);
    fields.Optional("adsConfig", &SDKConfig::adsConfig);
    fields.Optional("socialConfig", &SDKConfig::socialConfig);
    fields.Optional("accountConfig", &SDKConfig::accountConfig);
    fields.Optional("firebaseConfig", &SDKConfig::firebaseConfig);
}

SDKConfig* SDKConfig::S() {
    static SDKConfig s_Instance = [] {
        const auto loader = ResLoader::Allocate("AppConfig");
        const auto asset = std::dynamic_pointer_cast<SDKConfig>(loader->LoadSync("Resources/Config/SDKConfig"));
        if (!asset) Log::e("Not Find SDK Config, Will Use Default App Config.");
        loader->Recycle2Cache();
        return asset ? *asset : SDKConfig();
    }();
    return &s_Instance;
}

void SDKConfig::InitSDKConfig() const { Log::i("Init[SDKConfig]"); }

}  // namespace Pellam
