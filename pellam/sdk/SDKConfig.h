#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Pellam {

// The settings that every adapter has. A subclass adds those of one SDK, and names the adapter that takes them.
struct SDKAdapterConfig {
    static void Describe(Engine::Fields<SDKAdapterConfig>& fields);
    virtual ~SDKAdapterConfig() = default;
    virtual std::string_view adapterClassName() const { return {}; }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
};

struct AppsflyerConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<AppsflyerConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.AppsflyerDataAdapter"; }

    std::string appKey;
};

struct FacebookDataConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Pellam.FacebookDataAdapter"; }
};

// No adapter has this name: FirebaseMgr sends its events itself.
struct FirebaseDataConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Pellam.FirebaseDataAdapter"; }
};

struct TalkingDataConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<TalkingDataConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.TalkingDataAdapter"; }

    std::string appId;
};

struct ThinkingDataConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<ThinkingDataConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.ThinkingDataAdapter"; }

    std::string appId;
    std::string serverUrl;
};

struct RangersConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<RangersConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.RangersAdapter"; }

    std::string appId;
    std::string channel;  // empty for the ad exchange's
};

struct TTEvtConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Pellam.TTEvtAdapter"; }
};

struct KestrumConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<KestrumConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.KestrumAdapter"; }

    bool enableAF = true;  // whether this SDK hands the user id to the attribution SDK itself
    std::string afAppKey;
};

struct TaurusXAdsConfig : SDKAdapterConfig {
    static void Describe(Engine::Fields<TaurusXAdsConfig>& fields);
    std::string_view adapterClassName() const override { return "Pellam.TaurusXAdsAdapter"; }

    std::string appIDAndroid;
    std::string appIDIos;
};

struct DataAnalysisConfig {
    static void Describe(Engine::Fields<DataAnalysisConfig>& fields);

    bool isEnable = true;  // off switches every analytics adapter off
    AppsflyerConfig appsflyerConfig;
    FacebookDataConfig facebookConfig;
    FirebaseDataConfig firebaseConfig;
    TalkingDataConfig talkingDataConfig;
    RangersConfig rangersConfig;
    KestrumConfig kestrumConfig;
    ThinkingDataConfig thinkingDataConfig;
};

struct AdsConfig {
    static void Describe(Engine::Fields<AdsConfig>& fields);

    bool isEnable = true;  // of the generic ad model only
    int interstitialAdCoolingTime = 30;
    int rewardedVideoAdCoolingTime = 30;
    TaurusXAdsConfig taurusXAdAdsConfig;
    std::string applovinMaxSdkKey;
};

struct FBConfig {
    static void Describe(Engine::Fields<FBConfig>& fields);

    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    static void Describe(Engine::Fields<SocialConfig>& fields);

    bool isEnable = true;
    FBConfig fbConfig;
};

struct AccountConfig {
    static void Describe(Engine::Fields<AccountConfig>& fields);

    bool isEnable = true;
};

struct FirebaseConfig {
    static void Describe(Engine::Fields<FirebaseConfig>& fields);

    std::string description = "Ecpm_bonus_events";  // of the user-segment event
    std::string remoteName = "Ecpm_bonus";          // the remote key that holds the user's test group
    std::string remoteInter = "-1|22|-1|-1";        // the interstitial timing until the server gives another
};

// Which outside SDKs the app uses, and with which keys and addresses: the asset "Resources/Config/SDKConfig".
class SDKConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<SDKConfig>& fields);

    // A working copy, loaded on first use. Never null: without the asset it logs an error and has the defaults.
    static SDKConfig* S();

    void InitSDKConfig() const;
    const std::string& bundleID() const { return bundleIDAndroid; }

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    std::string configServerUrl;  // where RemoteConfigMgr looks for newer tables
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    AccountConfig accountConfig;
    FirebaseConfig firebaseConfig;
};

}  // namespace Pellam
