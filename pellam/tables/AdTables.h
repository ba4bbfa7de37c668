#pragma once

#include <span>

#include "base/DateTime.h"
#include "pellam/tables/Table.h"

namespace Pellam {

// One ad unit as the SDK configuration lists it.
struct AdsUnitConfig {
    std::string Id;
    int AdType = 0;
    std::string AdInterface;
    std::string AdPlatform;
    int Ecpm = 0;
    std::string UnitIDAndroid;
    std::string UnitIDIos;
};

// One ad unit of the multi-network ad model.
class TDAdConfig : public TTableRow<TDAdConfig> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdConfig", .fileName = "ad_config", .tableName = "TDConfigTable"};
    static TableColumns Columns() {
        return {{"Id", &TDAdConfig::m_Id},
                {"AdType", &TDAdConfig::m_AdType},
                {"AdInterface", &TDAdConfig::m_AdInterface},
                {"AdPlatform", &TDAdConfig::m_AdPlatform},
                {"Ecpm", &TDAdConfig::m_Ecpm},
                {"Keyword", &TDAdConfig::m_Keyword},
                {"Gender", &TDAdConfig::m_Gender},
                {"Birthday", &TDAdConfig::m_Birthday},
                {"ForFamilies", &TDAdConfig::m_ForFamilies},
                {"ForChild", &TDAdConfig::m_ForChild},
                {"UnitIDAndroid", &TDAdConfig::m_UnitIDAndroid},
                {"UnitIDIos", &TDAdConfig::m_UnitIDIos}};
    }

    const std::string& key() const { return m_Id; }
    const std::string& id() const { return m_Id; }
    int adType() const { return m_AdType; }
    const std::string& adInterface() const { return m_AdInterface; }
    // The network's name, in lower case.
    const std::string& adPlatform() const { return m_AdPlatform; }
    int ecpm() const { return m_Ecpm; }
    const std::string& keyword() const { return m_Keyword; }
    int gender() const { return m_Gender; }
    // Year, month and day joined by "_".
    const std::string& birthday() const { return m_Birthday; }
    bool forFamilies() const { return m_ForFamilies; }
    bool forChild() const { return m_ForChild; }
    const std::string& unitID() const { return m_UnitIDAndroid; }
    bool isBirthDayConfiged() const { return m_IsBirthDayConfiged; }
    Base::DateTime GetBirthDayTime() const { return m_BirthdayTime; }

    void SetId(std::string id) { m_Id = std::move(id); }
    void SetAdType(int adType) { m_AdType = adType; }
    void SetAdInterface(std::string adInterface) { m_AdInterface = std::move(adInterface); }
    void SetAdPlatform(std::string adPlatform) { m_AdPlatform = std::move(adPlatform); }
    void SetEcpm(int ecpm) { m_Ecpm = ecpm; }
    void SetUnitID(const std::string& unitID) { m_UnitIDAndroid = m_UnitIDIos = unitID; }

    void Reset();
    // Throws when the birthday names a day that doesn't exist.
    void InitBirthdayDateTime();

private:
    std::string m_Id;
    int m_AdType = 0;
    std::string m_AdInterface;
    std::string m_AdPlatform;
    int m_Ecpm = 0;
    std::string m_Keyword;
    int m_Gender = 0;
    std::string m_Birthday;
    bool m_ForFamilies = false;
    bool m_ForChild = false;
    std::string m_UnitIDAndroid;
    std::string m_UnitIDIos;
    Base::DateTime m_BirthdayTime;
    bool m_IsBirthDayConfiged = false;
};

class TDAdConfigTable : public TTable<TDAdConfig> {
public:
    // Platform names match whatever their letter case and surrounding blanks.
    static std::vector<RowPtr> GetAdDataByPlatform(std::string_view platform);
    static std::vector<RowPtr> GetAdDataByPlatformAndType(std::string_view platform, int type);
    static std::vector<RowPtr> GetAdDataByInterface(std::string_view interfaceName);
    // Replaces the whole table.
    static void RefreshDataList(std::span<const AdsUnitConfig> configList);
};

// The MAX ad unit behind one ad interface.
class TDAdConfigApplovinMax : public TTableRow<TDAdConfigApplovinMax> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdConfigApplovinMax", .fileName = "ad_config_applovinMax"};
    static TableColumns Columns() {
        return {{"AdInterface", &TDAdConfigApplovinMax::m_AdInterface},
                {"AdType", &TDAdConfigApplovinMax::m_AdType},
                {"UnitIDAndroid", &TDAdConfigApplovinMax::m_UnitIDAndroid},
                {"UnitIDIos", &TDAdConfigApplovinMax::m_UnitIDIos}};
    }

    const std::string& key() const { return m_AdInterface; }
    const std::string& adInterface() const { return m_AdInterface; }
    int adType() const { return m_AdType; }
    const std::string& unitIDAndroid() const { return m_UnitIDAndroid; }
    const std::string& unitIDIos() const { return m_UnitIDIos; }

private:
    std::string m_AdInterface;
    int m_AdType = 0;
    std::string m_UnitIDAndroid;
    std::string m_UnitIDIos;
};

class TDAdConfigApplovinMaxTable : public TTable<TDAdConfigApplovinMax> {};

// The layout, size and clickable area of a native ad view.
class TDAdNativeView : public TTableRow<TDAdNativeView> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdNativeView", .fileName = "ad_native_view"};
    static TableColumns Columns() {
        return {{"Id", &TDAdNativeView::m_Id},
                {"LayoutName", &TDAdNativeView::m_LayoutName},
                {"WidthType", &TDAdNativeView::m_WidthType},
                {"Width", &TDAdNativeView::m_Width},
                {"InteractiveArea", &TDAdNativeView::m_InteractiveArea},
                {"HeightType", &TDAdNativeView::m_HeightType},
                {"Height", &TDAdNativeView::m_Height}};
    }

    const std::string& key() const { return m_Id; }
    const std::string& id() const { return m_Id; }
    const std::string& layoutName() const { return m_LayoutName; }
    const std::string& widthType() const { return m_WidthType; }
    float width() const { return m_Width; }
    const std::string& interactiveArea() const { return m_InteractiveArea; }
    const std::string& heightType() const { return m_HeightType; }
    float height() const { return m_Height; }

private:
    std::string m_Id;
    std::string m_LayoutName;
    std::string m_WidthType;
    float m_Width = 0;
    std::string m_InteractiveArea;
    std::string m_HeightType;
    float m_Height = 0;
};

class TDAdNativeViewTable : public TTable<TDAdNativeView> {};

// A place in the game that shows ads, with its pacing.
class TDAdPlacement : public TTableRow<TDAdPlacement> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdPlacement", .fileName = "ad_placement"};
    static TableColumns Columns() {
        return {{"Id", &TDAdPlacement::m_Id},
                {"AdInterface0", &TDAdPlacement::m_AdInterface0},
                {"AdInterface1", &TDAdPlacement::m_AdInterface1},
                {"IsEnable", &TDAdPlacement::m_IsEnable},
                {"RewardWhenDisable", &TDAdPlacement::m_RewardWhenDisable},
                {"DisplayPrecent", &TDAdPlacement::m_DisplayPrecent},
                {"TimeInterval", &TDAdPlacement::m_TimeInterval},
                {"TimeIntervalGroup", &TDAdPlacement::m_TimeIntervalGroup},
                {"MaxWaitTime", &TDAdPlacement::m_MaxWaitTime}};
    }

    const std::string& key() const { return m_Id; }
    const std::string& id() const { return m_Id; }
    const std::string& adInterface0() const { return m_AdInterface0; }
    const std::string& adInterface1() const { return m_AdInterface1; }
    bool isEnable() const { return m_IsEnable; }
    // Whether a disabled placement still counts as shown and rewarded.
    bool rewardWhenDisable() const { return m_RewardWhenDisable; }
    int displayPrecent() const { return m_DisplayPrecent; }
    // The least real seconds between two shows; 0 or less for no limit.
    int timeInterval() const { return m_TimeInterval; }
    // Placements of one group share their last-show time; negative for no group.
    int timeIntervalGroup() const { return m_TimeIntervalGroup; }
    // Seconds to wait for an ad that is still loading.
    int maxWaitTime() const { return m_MaxWaitTime; }

private:
    std::string m_Id;
    std::string m_AdInterface0;
    std::string m_AdInterface1;
    bool m_IsEnable = false;
    bool m_RewardWhenDisable = false;
    int m_DisplayPrecent = 0;
    int m_TimeInterval = 0;
    int m_TimeIntervalGroup = 0;
    int m_MaxWaitTime = 0;
};

class TDAdPlacementTable : public TTable<TDAdPlacement> {};

// The scene id that is reported for an ad interface.
class TDAdSceneConfig : public TTableRow<TDAdSceneConfig> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdSceneConfig", .fileName = "ad_scene_config"};
    static TableColumns Columns() { return {{"Id", &TDAdSceneConfig::m_Id}, {"SceneId", &TDAdSceneConfig::m_SceneId}}; }

    const std::string& key() const { return m_Id; }
    const std::string& id() const { return m_Id; }
    const std::string& sceneId() const { return m_SceneId; }

private:
    std::string m_Id;
    std::string m_SceneId;
};

class TDAdSceneConfigTable : public TTable<TDAdSceneConfig> {};

}  // namespace Pellam
