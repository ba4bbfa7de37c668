/*
 * Keeps a record for each open or cached panel and brings the stack on screen in line with those
 * records at the next sort. Opening takes a record from the cache, an open singleton or the pool,
 * gives it a master and delivers the panel. Closing takes a master away; when none is left, the
 * record goes to the cache or the pool, and the panels that depended on it are released in turn.
 * The list and the map of open records change together and flag a sort, which repeats until the
 * hooks it runs leave the stack alone.
 */
#include "pellam/ui/UIMgr.h"

#include <ranges>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/app/KeyCodeTracker.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/ui/PanelInfo.h"
#include "pellam/ui/UIDataTable.h"

namespace Pellam {
namespace {

constexpr std::string_view kNoRoot = "Error:UIRoot Is Null.";

// Searches from the back, so it gives the topmost open record or the one cached last, and null
// when none matches.
template <class Records>
typename Records::value_type FindLast(const Records& records, int uiID) {
    for (const auto& record : std::views::reverse(records)) {
        if (record->uiID() == uiID) return record;
    }
    return nullptr;
}

// Take the record out of the list, the map or the cache first, because the pool may hand it out
// again for another panel.
template <class Record>
void Recycle(const std::shared_ptr<Record>& record) {
    ObjectPool<Record>::S()->Recycle(record);
}

}  // namespace

// A missing root is only logged here; LoadPanelInfo then refuses to open anything. Once there is a
// root, a second call returns early and doesn't listen for the back key twice.
void UIMgr::OnSingletonInit() {
    if (m_UIRoot) return;
    m_UIRoot = Engine::Scenes::FindComponent<UIRoot>();
    if (!m_UIRoot) m_UIRoot = LoadUIRoot();
    if (!m_UIRoot) Log::e(kNoRoot);
    PanelInfo::LimitPools();
    m_Events.Listen(this, &UIMgr::OnBackKeyDown);
}

Handle<UIRoot> UIMgr::LoadUIRoot() {
    const auto loader = ResLoader::Allocate("UIMgr");
    const auto source = loader->LoadSync<Engine::Template>(ProjectPathConfig::uiRootPath());
    const Handle<UIRoot> root = source ? source->Instantiate()->GetComponent<UIRoot>() : nullptr;
    loader->Recycle2Cache();
    return root;
}

// Records

UIMgr::Record UIMgr::FindRecord(int panelID) const {
    const auto found = m_ActivePanelInfoMap.find(panelID);
    return found == m_ActivePanelInfoMap.end() ? nullptr : found->second;
}

std::vector<int> UIMgr::ListPanelIDs() const {
    std::vector<int> ids;
    for (const Record& record : std::views::reverse(m_ActivePanelInfoList)) ids.push_back(record->panelID());
    return ids;
}

// The map refuses a panel id that it already has, and the list is only touched after that, so both
// hold the same records.
void UIMgr::AddRecord(const Record& record) {
    if (!m_ActivePanelInfoMap.emplace(record->panelID(), record).second) return Log::e("Already Add Panel to Mgr.");
    m_ActivePanelInfoList.push_back(record);
    m_IsPanelInfoListChange = true;
}

void UIMgr::RemoveRecord(const Record& record) {
    if (!m_ActivePanelInfoMap.erase(record->panelID())) return Log::w("Already Remove Panel:{0}", record->uiID());
    // Erasing moves the list's elements, so callers pass their own copy of the pointer, not a
    // reference into the list.
    std::erase(m_ActivePanelInfoList, record);
    m_IsPanelInfoListChange = true;
}

UIMgr::Record UIMgr::LoadPanelInfo(int uiID) {
    const auto data = UIDataTable::Get(uiID);
    if (!data || !m_UIRoot) {
        data ? Log::e(kNoRoot) : Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID);
        return nullptr;
    }
    // Cached panels that were lost go first, so that the search below can't pick one.
    DestroyCached(std::mem_fn(&PanelInfo::IsPanelLost));

    Record record = FindLast(m_CachedPanelList, uiID);
    if (record) {
        std::erase(m_CachedPanelList, record);
    } else if (const Record open = FindLast(m_ActivePanelInfoList, uiID); open && data->isSingleton()) {
        // An open singleton is already in the list and the map, so it skips AddRecord and only
        // gains a master from the caller.
        return open;
    } else {
        record = PanelInfo::Allocate(*this, nextPanelID(), uiID);
    }
    AddRecord(record);
    return record;
}

// Opening

void UIMgr::OpenPanel(EnumKey uiID, PanelType panelType, PanelCallback listener, const Args& args) {
    const Record record = LoadPanelInfo(uiID.value());
    if (!record) return;
    // The index is taken only once there is a record, so a failed open doesn't use one up.
    record->SetSortIndex(m_UIRoot->RequireNextPanelSortingOrder(panelType));
    record->AddMaster(record->panelID(), 0, args);
    Deliver(record, std::move(listener));
}

void UIMgr::OpenDependPanel(int panelID, EnumKey uiID, PanelCallback callBack, int sortIndexOffset, const Args& args) {
    // The master must be open; a cached one isn't found, and nothing is loaded for it.
    if (!FindRecord(panelID)) return Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
    const Record record = LoadPanelInfo(uiID.value());
    if (!record) return;
    record->AddMaster(panelID, sortIndexOffset, args);
    Deliver(record, std::move(callBack));
}

void UIMgr::Deliver(const Record& record, PanelCallback callback) {
    if (record->panel()) {
        SetPanelSortingOrderDirty();
        callback(record->panel());
    } else {
        // The callback is queued before the load starts, so it is in place even if the load ends
        // within the call.
        record->AddOpenCallback(std::move(callback));
        record->LoadPanelRes();
    }
}

void UIMgr::CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args) {
    if (!data.panelClassType()) return;
    // A class without PrepareDynamicResource gives an empty list, so nothing is queued for it.
    ERunner::Run([&] { loader.Add2Load(data.panelClassType()->dynamicResources(args)); });
}

// The parent, an open panel and a registered page id are all needed. If one is missing, the call
// logs an error and the listener is dropped.
void UIMgr::AttachPage(int panelID, EnumKey uiID, Handle<SceneObject> parent, PageCallback listener, bool singleton) {
    if (!parent) return Log::e("Failed to Open Page, parent is Null.");
    const Record record = FindRecord(panelID);
    if (!record) return Log::e("Not Find Panel To Attach Page:{0}", panelID);
    const auto data = UIDataTable::Get(uiID);
    if (!data) return Log::e("Failed to load UI, Not Find UIData For:{0}", uiID.value());
    record->LoadPage(*data, parent, std::move(listener), singleton);
}

// Closing

bool UIMgr::ShouldRetain(const PanelInfo& record) const {
    const auto count = [&](const std::vector<Record>& records) {
        return std::ranges::count(records, record.uiID(), &PanelInfo::uiID);
    };
    // The closing record is still in the open list and counts itself. With a cache count of 1, a
    // lone panel gives 1 <= 1 and is kept, while one of two gives 2 <= 1 and is destroyed. With 0
    // nothing is kept, nor is a record whose panel hasn't loaded.
    return record.panel() &&
           count(m_ActivePanelInfoList) + count(m_CachedPanelList) <= UIDataTable::Get(record.uiID())->cacheCount();
}

void UIMgr::ClosePanelInfo(const Record& record) {
    const int panelID = record->panelID();
    // Read before the master goes, since the masters decide the panel's place and the index to
    // give back is the one it had until now.
    const int sortIndex = record->sortIndex();
    SetPanelSortingOrderDirty();
    record->RemoveMaster(panelID);
    // Another master keeps the panel open, and the sort flagged above moves it to where that one
    // wants it.
    if (record->HasMaster()) return;

    // Must come before RemoveRecord, because ShouldRetain counts this record among the open ones.
    const bool retain = ShouldRetain(*record);
    RemoveRecord(record);
    m_UIRoot->ReleasePanelSortingOrder(sortIndex);
    if (retain) {
        record->DropOpenCallbacks();
        // Cached before its close hook runs, so a hook that opens the same UI again finds this
        // instance.
        m_CachedPanelList.push_back(record);
        record->panel()->OnPanelClose(false);
        // The hook may have led to this record being recycled, and under another id it belongs to
        // another panel. If the hook reopened the panel, the id is the same and the next sort
        // shows it again.
        if (record->panelID() == panelID) record->SetActive(false, false);
        CheckNeedClosePanel(panelID);
    } else {
        record->DestroyPanel();
        CheckNeedClosePanel(panelID);
        Recycle(record);
    }
}

// Works in two passes, because closing runs hooks that change the list. The first only takes the
// master away and notes who has none left. The second looks each one up again, since an earlier
// close may have closed it or given it a new master. Each close releases its own dependents the
// same way, so if A is the master of B and B of C, closing A closes all three.
void UIMgr::ReleaseMaster(int master, const Delegate<bool(const PanelInfo&)>& among) {
    std::vector<int> orphans;
    for (const Record& record : m_ActivePanelInfoList) {
        if (!among(*record)) continue;
        record->RemoveMaster(master);
        if (!record->HasMaster()) orphans.push_back(record->panelID());
    }
    for (const int panelID : orphans) {
        if (const Record record = FindRecord(panelID); record && !record->HasMaster()) ClosePanelInfo(record);
    }
    SetPanelSortingOrderDirty();
}

void UIMgr::CheckNeedClosePanel(int panelID) {
    // A cached panel that was opened again from its own close hook has the same id, and stays.
    ReleaseMaster(panelID, [panelID](const PanelInfo& record) { return record.panelID() != panelID; });
}

// The master itself stays open, and a dependent that has other masters loses only this one.
void UIMgr::CloseDependPanel(int master, EnumKey uiID) {
    ReleaseMaster(master, [uiID](const PanelInfo& record) { return record.uiID() == uiID.value(); });
}

void UIMgr::ClosePanel(Handle<AbstractPanel> panel) {
    if (!panel) return;
    if (const Record record = FindRecord(panel->GetParentPanelID())) return ClosePanelInfo(record);
    if (FindLast(m_CachedPanelList, panel->uiID())) return;
    // It was closed earlier in this frame and only waits to be destroyed. Its hide animation may just have ended.
    if (panel->lastOpenFrame() >= 0 && !panel->hasOpen()) return;

    // No record stands for this panel, so it gets its close hook and is destroyed directly,
    // without the cache or the release of dependents.
    const Handle<SceneObject> object = panel->GetObject();
    Log::e("Not Find PanelInfo For Panel:{0}", object->GetName());
    panel->OnPanelClose(true);
    Engine::Destroy(object);
}

void UIMgr::ClosePanelAsUIID(EnumKey uiID) {
    // Closing one panel can close others on this list of ids, so each is looked up again.
    for (const int panelID : ListPanelIDs()) {
        if (const Record record = FindRecord(panelID); record && record->uiID() == uiID.value()) ClosePanelInfo(record);
    }
}

void UIMgr::CloseParentPanel(Handle<AbstractPanel> panel, bool allParent) {
    Record record = panel ? FindRecord(panel->GetParentPanelID()) : nullptr;
    if (!record) return;
    // Panels can be each other's masters, so the climb is bounded.
    for (int steps = allParent ? GetPanelCount() : 1; steps > 0; --steps) {
        const Record master = FindRecord(record->currentMaster());
        // A panel opened directly is its own master and ends the climb. If C depends on B and B on
        // A, closing the parent of C closes B, or A with `allParent`.
        if (!master || master == record) break;
        record = master;
    }
    ClosePanel(record->panel());
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    for (const int panelID : ListPanelIDs()) {
        const Record record = FindRecord(panelID);
        if (!record || (filter && !filter(panelID, record->uiID()))) continue;
        // Goes around ClosePanelInfo on purpose: masters aren't asked, nothing is cached and
        // dependents aren't released.
        RemoveRecord(record);
        m_UIRoot->ReleasePanelSortingOrder(record->sortIndex());
        record->DestroyPanel();
        Recycle(record);
    }
    DestroyCached([](const PanelInfo&) { return true; });
}

void UIMgr::DestroyCached(const Delegate<bool(const PanelInfo&)>& which) {
    // Walking backwards by index means that an erase only shifts entries that were already
    // visited.
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;) {
        const Record record = m_CachedPanelList[i];
        if (!which(*record)) continue;
        std::erase(m_CachedPanelList, record);
        if (record->panel()) Engine::Destroy(record->panel()->GetObject());
        Recycle(record);
    }
}

// The object is going away by itself, so only the records are dropped. Dependents are released as
// in a normal close, and the record is recycled last.
void UIMgr::OnPanelForceDestroy(Handle<AbstractPanel> panel) {
    const int panelID = panel->GetParentPanelID();
    if (const Record record = FindRecord(panelID)) {
        RemoveRecord(record);
        CheckNeedClosePanel(panelID);
        Recycle(record);
    }
    DestroyCached([panelID](const PanelInfo& record) { return record.panelID() == panelID; });
}

void UIMgr::ShortCachePanel(EnumKey uiID) {
    if (const auto data = UIDataTable::Get(uiID)) data->SetShortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanel(EnumKey uiID, bool clean) {
    const auto data = UIDataTable::Get(uiID);
    if (!data) return;
    data->SetShortCacheCount(data->shortCacheCount() - 1);
    if (!clean || data->cacheCount() > 0) return;
    // Runs only when the limit of this id has fallen to 0 or less, and then clears the cached
    // panels of every id with such a limit.
    DestroyCached([](const PanelInfo& record) { return UIDataTable::Get(record.uiID())->cacheCount() <= 0; });
}

// Visibility

void UIMgr::SetPanelVisible(Handle<AbstractPanel> panel, bool visible) {
    if (const Record record = panel ? FindRecord(panel->GetParentPanelID()) : nullptr)
        record->SetCustomVisibleFlag(visible);
}

void UIMgr::SetPanelVisible(EnumKey uiID, bool visible) {
    for (const Record& record : m_ActivePanelInfoList) {
        if (record->uiID() == uiID.value()) record->SetCustomVisibleFlag(visible);
    }
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (const Record record = FindRecord(panelId)) record->SetStateDirty();
}

void UIMgr::SetTopPanelHideMask(PanelHideMask mask) {
    if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

// Queries

Handle<AbstractPanel> UIMgr::FindPanel(EnumKey uiID) const {
    // Null also when the record is there but its panel hasn't loaded.
    const Record record = FindLast(m_ActivePanelInfoList, uiID.value());
    return record ? record->panel() : nullptr;
}

int UIMgr::FindTopPanel(const std::vector<EnumKey>& filter, bool white) const {
    for (const Record& record : std::views::reverse(m_ActivePanelInfoList)) {
        // With an empty filter and `white` false, the first record matches. With 5 on top of 3 and
        // a filter of 5, `white` gives 5, and without it the result is 3.
        if ((std::ranges::find(filter, EnumKey(record->uiID())) != filter.end()) == white) return record->uiID();
    }
    return -1;
}

bool UIMgr::HasTopPanelInPanel(EnumKey ui) const {
    const Handle<AbstractPanel> panel = FindPanel(ui);
    return panel && std::ranges::any_of(m_ActivePanelInfoList, [&](const Record& record) {
               const Handle<AbstractPanel> other = record->panel();
               // The strict comparison leaves out the panel itself, and one that is loaded but not
               // yet opened doesn't count.
               return other && other->hasOpen() && other->maxSortingOrder() > panel->maxSortingOrder() &&
                      !UIDataTable::IsPassive(record->uiID());
           });
}

Handle<AbstractPage> UIMgr::FindPanelPage(int panelID, EnumKey uiID) const {
    const Record record = FindRecord(panelID);
    return record ? record->FindPage(uiID.value()) : nullptr;
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {
    if (eventType != PanelEventLogType::None && m_PanelEventLogger)
        m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {
    if (eventType != PanelEventLogType::None && m_PanelEventLogger)
        m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

// Sorting

void UIMgr::SortIfNeeded() {
    // Keeps the update event from being sent when nothing has changed. Otherwise it goes out once,
    // after the last pass.
    if (!NeedsSort()) return;
    while (NeedsSort()) ReSortPanel();
    Events::Send<PanelUpdateEvent>();
}

// One pass, which gives up as soon as a hook has changed the stack.
void UIMgr::ReSortPanel() {
    // Cleared before any hook can run, so a change made during the pass sets a flag again and
    // leads to another pass.
    m_PanelSortingOrderDirty = m_IsPanelInfoListChange = false;
    // Stable, so panels with the same index, such as all Bottom ones at 0, keep their order and
    // the newer one stays on top.
    std::ranges::stable_sort(m_ActivePanelInfoList, {}, &PanelInfo::sortIndex);
    LayOutPanels();
    UpdateVisibility();
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size() && !NeedsSort(); ++i) {
        const Record record = m_ActivePanelInfoList[i];
        record->OpenPanel();
    }
}

// Goes from the bottom up and passes each panel the highest order of the one below. If the first
// is given 0 and its canvases reach 20, the second is given 20. Panels that haven't loaded take no
// sibling index.
void UIMgr::LayOutPanels() {
    int order = 0;
    int sibling = 0;
    const std::vector<int> ids = ListPanelIDs();
    for (const int panelID : std::views::reverse(ids)) {
        const Record record = FindRecord(panelID);
        const Handle<AbstractPanel> panel = record ? record->panel() : nullptr;
        if (!panel) continue;
        panel->SetSiblingIndexAndSortingOrder(sibling++, order);
        // Tested again, because the call above may have ended the panel.
        if (panel) order = panel->maxSortingOrder();
    }
}

// Goes from the top down and gathers the hide masks, so a panel is affected only by those above it
// and by the top mask. A panel with a negative sort index is switched off and adds no mask.
void UIMgr::UpdateVisibility() {
    PanelHideMask mask = m_TopPanelHideMask;
    for (const int panelID : ListPanelIDs()) {
        const Record record = FindRecord(panelID);
        if (!record) continue;
        if (record->sortIndex() < 0) {
            record->SetActive(false, false);
            continue;
        }
        record->SetActive(!HasFlags(mask, PanelHideMask::Hide), mask == PanelHideMask::None);
        // SetActive may have closed the panel, and the mask of a recycled record mustn't count.
        if (FindRecord(panelID)) mask = mask | record->hideMask();
    }
}

void UIMgr::OnBackKeyDown(const BackKeyDownEvent& event) {
    const std::shared_ptr<KeyCodeEventInfo>& info = event.value;
    if (!info) return;
    for (const int panelID : ListPanelIDs()) {
        const Record record = FindRecord(panelID);
        if (!record || !record->panel()) continue;
        const BackKeyCodeResult result = record->panel()->OnBackKeyDown();
        // PROCESS only marks the key as handled, and the panels below are still asked. BLOCK is
        // what stops the walk.
        if (HasFlags(result, BackKeyCodeResult::PROCESS)) info->Process();
        if (HasFlags(result, BackKeyCodeResult::BLOCK)) return;
    }
}

}  // namespace Pellam
