/*
 * Prepares ad unit rows, selects them by platform, type or interface, and rebuilds the table from
 * the SDK configuration. RefreshDataList fills a separate Content and publishes it after the last
 * row, so the rows are complete when they go in.
 */
#include "pellam/tables/AdTables.h"

#include "base/Text.h"
#include "pellam/kernel/Helper.h"

namespace Pellam {

void TDAdConfig::Reset() {
    InitBirthdayDateTime();
    m_AdPlatform = Base::ToLower(m_AdPlatform);
}

void TDAdConfig::InitBirthdayDateTime() {
    const std::vector<int> date = Helper::String2ListInt(m_Birthday, "_");
    // "1990_5_17" yields three numbers and sets the date; "1990_5" yields two and leaves the
    // birthday unconfigured.
    if (date.size() < 3) return;
    m_BirthdayTime = Base::DateTime(date[0], date[1], date[2]);
    m_IsBirthDayConfiged = true;
}

std::vector<TDAdConfigTable::RowPtr> TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    return Select([platform](const TDAdConfig& unit) {
        return Base::EqualsIgnoreCase(Base::TrimView(unit.adPlatform()), Base::TrimView(platform));
    });
}

std::vector<TDAdConfigTable::RowPtr> TDAdConfigTable::GetAdDataByPlatformAndType(std::string_view platform, int type) {
    std::vector<RowPtr> units = GetAdDataByPlatform(platform);
    // Erases from the returned list of row pointers, not from the table.
    std::erase_if(units, [type](const RowPtr& unit) { return unit->adType() != type; });
    return units;
}

std::vector<TDAdConfigTable::RowPtr> TDAdConfigTable::GetAdDataByInterface(std::string_view interfaceName) {
    // Interface names must match exactly, letter case and blanks included.
    return Select([interfaceName](const TDAdConfig& unit) { return unit.adInterface() == interfaceName; });
}

void TDAdConfigTable::RefreshDataList(std::span<const AdsUnitConfig> configList) {
    Content content;
    for (const AdsUnitConfig& config : configList) {
        const auto unit = std::make_shared<TDAdConfig>();
        unit->SetId(config.Id);
        unit->SetAdType(config.AdType);
        unit->SetAdInterface(config.AdInterface);
        unit->SetAdPlatform(config.AdPlatform);
        unit->SetEcpm(config.Ecpm);
        unit->SetUnitID(config.UnitIDAndroid);
        // Runs after the setters because it lowers the case of the platform name they stored.
        unit->Reset();
        content.Add(unit);
    }
    Publish(std::move(content));
}

}  // namespace Pellam
