/*
 * Keeps the table of panels and pages, which is filled through Add and read by id or by short
 * name. Two maps share the same UIData objects. SetABMode has to come before the entries it is
 * meant for, since each takes the mode when it is created and may have its name rewritten then.
 */
#include "pellam/ui/UIDataTable.h"

#include <map>
#include <set>

#include "pellam/kernel/Log.h"
#include "pellam/kernel/files/FilePath.h"

namespace Pellam {

UIData::UIData(EnumKey uiID, const PanelClass* panelClass, std::string name, bool singleton, int cacheCount,
               bool abMode)
    : m_Name(std::move(name)),
      m_UIID(uiID.value()),
      m_PanelClassType(panelClass),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    ProcessNameAsABMode();
}

// "shop/ShopPanel" gives "ShopPanel"; a name without a slash is returned whole.
std::string UIData::shortName() const {
    const std::size_t slash = m_Name.rfind('/');
    return slash == std::string::npos ? m_Name : m_Name.substr(slash + 1);
}

// In AB mode the name was already converted by the constructor; otherwise prefixPath is the format
// into which it is put.
std::string UIData::fullPath() const { return m_IsABMode ? m_Name : Format(prefixPath(), m_Name); }

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

namespace UIDataTable {
namespace {

std::map<int, std::shared_ptr<UIData>> s_UIDataMap;
// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<UIData>, std::less<>> s_UINameDataMap;
std::set<int> s_Passive{static_cast<int>(EngineUI::FloatMessagePanel), static_cast<int>(EngineUI::MaskPanel)};
bool s_IsABMode = false;

}  // namespace

void SetABMode(bool abMode) { s_IsABMode = abMode; }

void AddPanelData(EnumKey uiID, const PanelClass* pType, std::string pName, bool singleton, int cacheCount) {
    Add(std::make_shared<PanelData>(uiID, pType, std::move(pName), singleton, cacheCount, s_IsABMode));
}

void AddPageData(EnumKey uiID, const PanelClass* pType, std::string pName) {
    Add(std::make_shared<PageData>(uiID, pType, std::move(pName), s_IsABMode));
}

void Add(std::shared_ptr<UIData> data) {
    if (!data) return;
    // The first entry for an id stays, and a second one is dropped before it can reach the name
    // map.
    if (!s_UIDataMap.emplace(data->uiID(), data).second) return Log::w("Already Add UIData:{0}", data->uiID());
    // With "a/Tips" as 1 and "b/Tips" as 2, the name "Tips" keeps leading to 1, while 2 is found
    // by id only.
    if (!s_UINameDataMap.emplace(data->shortName(), data).second)
        Log::w("Already Add UIData Name:{0}", data->shortName());
}

std::shared_ptr<UIData> Get(EnumKey uiID) {
    const auto found = s_UIDataMap.find(uiID.value());
    return found == s_UIDataMap.end() ? nullptr : found->second;
}

std::shared_ptr<UIData> Get(std::string_view name) {
    const auto found = s_UINameDataMap.find(name);
    return found == s_UINameDataMap.end() ? nullptr : found->second;
}

int PanelName2UIID(std::string_view name) {
    const auto data = Get(name);
    return data ? data->uiID() : -1;
}

void MarkPassive(EnumKey uiID) { s_Passive.insert(uiID.value()); }

bool IsPassive(EnumKey uiID) { return s_Passive.contains(uiID.value()); }

}  // namespace UIDataTable
}  // namespace Pellam
