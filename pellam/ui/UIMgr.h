#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/ui/PanelTypes.h"
#include "pellam/ui/UIIds.h"
#include "pellam/ui/UIRoot.h"

namespace Pellam {

class ResLoader;
class UIData;

// Creates, stacks, hides, caches and destroys every panel. A UI id names a kind of panel (see UIDataTable) and a
// panel id one instance.
//
// A panel is open for one or more masters: itself when it was opened directly, or the panels it was opened as a
// dependent of. It closes when the last one goes, and the highest one decides its place and its arguments.
//
// Opening loads the template at once, but the panel wakes, shows and gets OnPanelOpen only at the next sort, which
// runs in the manager's update and late update. Hooks and callbacks may open and close panels freely.
class UIMgr final : public TMonoSingleton<UIMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/UIMgr";
    // Between the sorting orders of one panel's canvases.
    static constexpr int CANVAS_OFFSET = 10;

    using PanelCloseFilter = Delegate<bool(int panelID, int uiID)>;

    // The callback gets the panel after its open hook, or at once if the panel was open or cached already.
    void OpenPanel(EnumKey uiID, const Args& args = {}) { OpenPanel(uiID, PanelType::Auto, {}, args); }
    void OpenPanel(EnumKey uiID, PanelCallback callBack, const Args& args) {
        OpenPanel(uiID, PanelType::Auto, std::move(callBack), args);
    }
    void OpenTopPanel(EnumKey uiID, PanelCallback callBack = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Top, std::move(callBack), args);
    }
    void OpenBottomPanel(EnumKey uiID, PanelCallback callBack = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Bottom, std::move(callBack), args);
    }
    void OpenPanel(EnumKey uiID, PanelType panelType, PanelCallback listener, const Args& args);

    // Opens it for the master `panelID`, just above that panel or at the offset from it.
    void OpenDependPanel(int panelID, EnumKey uiID, PanelCallback callBack = {}, const Args& args = {}) {
        OpenDependPanel(panelID, uiID, std::move(callBack), 1, args);
    }
    void OpenDependPanel(int panelID, EnumKey uiID, PanelCallback callBack, int sortIndexOffset, const Args& args);

    // These close a panel for the master it is shown for; it stays open if it has another.
    void ClosePanel(Handle<AbstractPanel> panel);
    void ClosePanelAsUIID(EnumKey uiID);
    void CloseDependPanel(int master, EnumKey uiID);
    // Closes the panel's master, or the top of its chain of masters.
    void CloseParentPanel(Handle<AbstractPanel> panel, bool allParent = false);
    // Destroys the open panels that the filter accepts (all, without one) and every cached panel. Their dependents
    // stay open.
    void DestroyAllPanel(const PanelCloseFilter& filter = {});
    // Forgets a panel whose object someone else destroyed.
    void OnPanelForceDestroy(Handle<AbstractPanel> panel);

    // Lets one more instance be kept, until the matching call. `clean` then destroys what may no longer be kept.
    void ShortCachePanel(EnumKey uiID);
    void UnShortCachePanel(EnumKey uiID, bool clean = true);

    void SetPanelVisible(Handle<AbstractPanel> panel, bool visible);
    void SetPanelVisible(EnumKey uiID, bool visible);
    // Makes the next sort apply the panel's layer and interactivity again, for parts that were added to it.
    void SetPanelStateDirtyByPanelId(int panelId);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    // Acts like the hide mask of a panel above all others.
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void SetTopPanelHideMask(PanelHideMask mask);

    // The topmost open panel of that id, which may not have woken yet.
    Handle<AbstractPanel> FindPanel(EnumKey uiID) const;
    // The UI id of the topmost open panel, or -1. With a filter, the topmost that is in it (`white`) or is not.
    int FindTopPanel() const { return FindTopPanel({}, false); }
    int FindTopPanel(const std::vector<EnumKey>& filter, bool white) const;
    int GetPanelCount() const { return static_cast<int>(m_ActivePanelInfoList.size()); }
    bool HasPanelActiveInScene(EnumKey ui) const { return FindPanel(ui) != nullptr; }
    // Whether that panel is open and another, which isn't passive, has opened over it.
    bool HasTopPanelInPanel(EnumKey ui) const;

    // Places a page under `parent` and opens it at once. From then on it opens, closes and dies with the panel.
    // With `singleton`, the panel gets only one such page, which FindPanelPage finds.
    void AttachPage(int panelID, EnumKey uiID, Handle<SceneObject> parent, PageCallback listener = {},
                    bool singleton = true);
    Handle<AbstractPage> FindPanelPage(int panelID, EnumKey uiID) const;

    Handle<UIRoot> uiRoot() const { return m_UIRoot; }
    // The view bus. Its keys are panel ids.
    Handle<EventSystem> uiEventSystem() const { return m_UIEventSystem.get(); }
    // Reserves the id that it gives.
    int nextPanelID() { return ++m_NextPanelID; }

    Handle<IPanelEventLogger> panelEventLogger() const { return m_PanelEventLogger; }
    void SetPanelEventLogger(Handle<IPanelEventLogger> logger) { m_PanelEventLogger = logger; }
    void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType);
    void LogPanelClose(const std::string& panelName, PanelEventLogType eventType);

    // Queues what the registered class asks for with PrepareDynamicResource.
    static void CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args);

    void OnSingletonInit() override;

protected:
    void OnUpdate() override { SortIfNeeded(); }
    void OnLateUpdate() override { SortIfNeeded(); }

private:
    class PanelInfo;
    using Record = std::shared_ptr<PanelInfo>;

    static Handle<UIRoot> LoadUIRoot();

    Record FindRecord(int panelID) const;
    // Hooks change the list, and records are recycled, so a walk that calls hooks goes by ids. Topmost first.
    std::vector<int> ListPanelIDs() const;
    Record LoadPanelInfo(int uiID);
    void AddRecord(const Record& record);
    void RemoveRecord(const Record& record);
    void Deliver(const Record& record, PanelCallback callback);

    void ClosePanelInfo(const Record& record);
    bool ShouldRetain(const PanelInfo& record) const;
    void ReleaseMaster(int master, const Delegate<bool(const PanelInfo&)>& among);
    void CheckNeedClosePanel(int panelID);
    void DestroyCached(const Delegate<bool(const PanelInfo&)>& which);

    bool NeedsSort() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }
    void SortIfNeeded();
    void ReSortPanel();
    void LayOutPanels();
    void UpdateVisibility();
    void OnBackKeyDown(const BackKeyDownEvent& event);

    std::shared_ptr<EventSystem> m_UIEventSystem = ObjectPool<EventSystem>::S()->Allocate();
    Handle<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    std::vector<Record> m_ActivePanelInfoList;  // Bottom first, as of the last sort; newer ones follow.
    std::unordered_map<int, Record> m_ActivePanelInfoMap;
    std::vector<Record> m_CachedPanelList;  // Oldest first.
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    Handle<IPanelEventLogger> m_PanelEventLogger;
    Subscriptions m_Events;
};

}  // namespace Pellam
