#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "pellam/Common.h"
#include "pellam/kernel/EnumKey.h"
#include "pellam/ui/UIIds.h"

namespace Pellam {

// The class that a template's panel or page must have. The class may also declare
//     static std::vector<std::string> PrepareDynamicResource(const Args& args);  // Or one std::string.
// to name resources that load and are released together with its template.
struct PanelClass {
    template <class T>
    static const PanelClass* Of() {
        static const PanelClass info{typeid(T), [](const Args& args) -> std::vector<std::string> {
                                         if constexpr (requires { T::PrepareDynamicResource(args); }) {
                                             return {T::PrepareDynamicResource(args)};
                                         } else {
                                             return {};
                                         }
                                     }};
        return &info;
    }

    const std::type_info& type;
    std::vector<std::string> (*dynamicResources)(const Args& args);
};

// What the panel manager knows of one UI id: where its template is, and how many instances it may have and keep.
class UIData {
public:
    UIData(EnumKey uiID, const PanelClass* panelClass, std::string name, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    // The name without its folders.
    std::string shortName() const;
    int uiID() const { return m_UIID; }
    // Null where any class will do.
    const PanelClass* panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }
    // How many instances, open and closed, may exist before one that closes is destroyed.
    int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    int shortCacheCount() const { return m_ShortCacheCount; }
    void SetShortCacheCount(int count) { m_ShortCacheCount = count; }

    // The name that the loader is given.
    virtual std::string fullPath() const;
    // The format that completes the name of a template that is in no bundle.
    virtual std::string prefixPath() const { return {}; }

    // A template in a bundle is found by its file name alone.
    void ProcessNameAsABMode();

private:
    std::string m_Name;
    int m_UIID;
    const PanelClass* m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData final : public UIData {
public:
    static inline std::string PREFIX_PATH;

    PanelData(EnumKey uiID, const PanelClass* panelClass, std::string name, bool abMode)
        : PanelData(uiID, panelClass, std::move(name), true, 0, abMode) {}
    using UIData::UIData;

    std::string prefixPath() const override { return PREFIX_PATH; }
};

class PageData final : public UIData {
public:
    static inline std::string PREFIX_PATH;

    PageData(EnumKey uiID, const PanelClass* pageClass, std::string name, bool abMode)
        : UIData(uiID, pageClass, std::move(name), false, -1, abMode) {}

    std::string prefixPath() const override { return PREFIX_PATH; }
};

// Every panel and attachable page, by id and by short name. The application fills it at start-up; the framework
// registers nothing by itself. Main thread only.
namespace UIDataTable {

// Whether the templates of the registrations that follow are in bundles.
void SetABMode(bool abMode);

// `pType` is PanelClass::Of<T>() or null.
void AddPanelData(EnumKey uiID, const PanelClass* pType, std::string pName, bool singleton = true, int cacheCount = 0);
void AddPageData(EnumKey uiID, const PanelClass* pType, std::string pName);
// An id that is taken is refused with a warning. A short name that is taken stays with its first id.
void Add(std::shared_ptr<UIData> data);

// Null when there is none.
std::shared_ptr<UIData> Get(EnumKey uiID);
std::shared_ptr<UIData> Get(std::string_view name);
// -1 when there is none.
int PanelName2UIID(std::string_view name);

// A passive panel never counts as covering another (see UIMgr::HasTopPanelInPanel). The toast and the modal mask
// are passive already.
void MarkPassive(EnumKey uiID);
bool IsPassive(EnumKey uiID);

}  // namespace UIDataTable
}  // namespace Pellam
