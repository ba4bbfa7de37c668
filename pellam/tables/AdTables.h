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

#define PELLAM_AD_CONFIG_COLUMNS(COLUMN)              \
    COLUMN(std::string, id, Id)                       \
    COLUMN(int, adType, AdType)                       \
    COLUMN(std::string, adInterface, AdInterface)     \
    /* The network's name, in lower case. */          \
    COLUMN(std::string, adPlatform, AdPlatform)       \
    COLUMN(int, ecpm, Ecpm)                           \
    COLUMN(std::string, keyword, Keyword)             \
    COLUMN(int, gender, Gender)                       \
    /* Year, month and day joined by "_". */          \
    COLUMN(std::string, birthday, Birthday)           \
    COLUMN(bool, forFamilies, ForFamilies)            \
    COLUMN(bool, forChild, ForChild)                  \
    COLUMN(std::string, unitIDAndroid, UnitIDAndroid) \
    COLUMN(std::string, unitIDIos, UnitIDIos)

// One ad unit of the multi-network ad model.
class TDAdConfig : public TTableRow<TDAdConfig> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdConfig", .fileName = "ad_config", .tableName = "TDConfigTable"};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_AD_CONFIG_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_AD_CONFIG_COLUMNS)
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
    PELLAM_COLUMN_MEMBERS(PELLAM_AD_CONFIG_COLUMNS)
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

#define PELLAM_AD_CONFIG_APPLOVIN_MAX_COLUMNS(COLUMN) \
    COLUMN(std::string, adInterface, AdInterface)     \
    COLUMN(int, adType, AdType)                       \
    COLUMN(std::string, unitIDAndroid, UnitIDAndroid) \
    COLUMN(std::string, unitIDIos, UnitIDIos)

// The MAX ad unit behind one ad interface.
class TDAdConfigApplovinMax : public TTableRow<TDAdConfigApplovinMax> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdConfigApplovinMax", .fileName = "ad_config_applovinMax"};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_AD_CONFIG_APPLOVIN_MAX_COLUMNS)}; }

    const std::string& key() const { return m_AdInterface; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_AD_CONFIG_APPLOVIN_MAX_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_AD_CONFIG_APPLOVIN_MAX_COLUMNS)
};

class TDAdConfigApplovinMaxTable : public TTable<TDAdConfigApplovinMax> {};

#define PELLAM_AD_NATIVE_VIEW_COLUMNS(COLUMN)             \
    COLUMN(std::string, id, Id)                           \
    COLUMN(std::string, layoutName, LayoutName)           \
    COLUMN(std::string, widthType, WidthType)             \
    COLUMN(float, width, Width)                           \
    COLUMN(std::string, interactiveArea, InteractiveArea) \
    COLUMN(std::string, heightType, HeightType)           \
    COLUMN(float, height, Height)

// The layout, size and clickable area of a native ad view.
class TDAdNativeView : public TTableRow<TDAdNativeView> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdNativeView", .fileName = "ad_native_view"};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_AD_NATIVE_VIEW_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_AD_NATIVE_VIEW_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_AD_NATIVE_VIEW_COLUMNS)
};

class TDAdNativeViewTable : public TTable<TDAdNativeView> {};

#define PELLAM_AD_PLACEMENT_COLUMNS(COLUMN)                                          \
    COLUMN(std::string, id, Id)                                                      \
    COLUMN(std::string, adInterface0, AdInterface0)                                  \
    COLUMN(std::string, adInterface1, AdInterface1)                                  \
    COLUMN(bool, isEnable, IsEnable)                                                 \
    /* Whether a disabled placement still counts as shown and rewarded. */           \
    COLUMN(bool, rewardWhenDisable, RewardWhenDisable)                               \
    COLUMN(int, displayPrecent, DisplayPrecent)                                      \
    /* The least real seconds between two shows; 0 or less for no limit. */          \
    COLUMN(int, timeInterval, TimeInterval)                                          \
    /* Placements of one group share their last-show time; negative for no group. */ \
    COLUMN(int, timeIntervalGroup, TimeIntervalGroup)                                \
    /* Seconds to wait for an ad that is still loading. */                           \
    COLUMN(int, maxWaitTime, MaxWaitTime)

// A place in the game that shows ads, with its pacing.
class TDAdPlacement : public TTableRow<TDAdPlacement> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdPlacement", .fileName = "ad_placement"};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_AD_PLACEMENT_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_AD_PLACEMENT_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_AD_PLACEMENT_COLUMNS)
};

class TDAdPlacementTable : public TTable<TDAdPlacement> {};

#define PELLAM_AD_SCENE_CONFIG_COLUMNS(COLUMN) \
    COLUMN(std::string, id, Id)                \
    COLUMN(std::string, sceneId, SceneId)

// The scene id that is reported for an ad interface.
class TDAdSceneConfig : public TTableRow<TDAdSceneConfig> {
public:
    static constexpr TableSpec kTable{.rowName = "TDAdSceneConfig", .fileName = "ad_scene_config"};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_AD_SCENE_CONFIG_COLUMNS)}; }

    const std::string& key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_AD_SCENE_CONFIG_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_AD_SCENE_CONFIG_COLUMNS)
};

class TDAdSceneConfigTable : public TTable<TDAdSceneConfig> {};

}  // namespace Pellam
