/*
 * Carries one panel from its first request to its destruction. AddMaster stores a request and
 * selects the master with the highest sort index; LoadPanelRes then places an inactive instance,
 * SetActive wakes, shows or hides it, and OpenPanel runs the open hook for a newly selected
 * master. Pages join through LoadPage and share the record's loader. Hooks may close the panel and
 * so reset the record, which is why methods take copies before they call out and compare m_Panel
 * or m_PanelID before they go on.
 */
#include "pellam/ui/PanelInfo.h"

#include "engine/scene/Template.h"
#include "pellam/kernel/Defines.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UITools.h"

namespace Pellam {
namespace {

constexpr int kPooledRecords = 10;
constexpr int kPooledOpenParams = 20;

// On a reference, typeid gives the dynamic type, so even a subclass of the registered class is
// reported. The mismatch is only logged, and setup goes on.
void CheckClass(const AbstractPage& page, int uiID) {
    const auto data = UIDataTable::Get(uiID);
    if (data->panelClassType() && data->panelClassType()->type != typeid(page)) {
        Log::e("The class bound in the template is not the one defined for:{0}", data->name());
    }
}

}  // namespace

void UIMgr::PanelInfo::LimitPools() {
    ObjectPool<PanelInfo>::S()->SetMaxCacheCount(kPooledRecords);
    ObjectPool<OpenParam>::S()->SetMaxCacheCount(kPooledOpenParams);
}

UIMgr::Record UIMgr::PanelInfo::Allocate(UIMgr& manager, int panelID, int uiID) {
    Record record = ObjectPool<PanelInfo>::S()->Allocate();
    record->m_Manager = &manager;
    record->m_PanelID = panelID;
    record->m_UIID = uiID;
    return record;
}

void UIMgr::PanelInfo::OnCacheReset() {
    m_Panel = nullptr;
    m_IsBound = m_IsStateDirty = false;
    // Clearing m_PanelID also turns away page callbacks that LoadPage made under the old id.
    m_PanelID = m_UIID = m_NextMaster = m_CurrentMaster = m_SortIndex = kNone;
    m_PanelState = ePanelState::UnInit;
    m_CustomVisibleFlag = true;
    m_OpenListeners.Clear();
    m_PageWraps.clear();
    while (!m_OpenInfoList.empty()) RemoveOpenParam(m_OpenInfoList.back()->MasterID);
    ResLoader::RecycleAndClear(m_ResLoader);
}

// A positive index set on the panel itself wins: a fixed 500 stays 500 whatever its masters are.
// With 0 or less, the index worked out from the masters counts.
int UIMgr::PanelInfo::sortIndex() const {
    const int fixed = m_Panel ? m_Panel->sortIndex() : kNone;
    return fixed > 0 ? fixed : m_SortIndex;
}

// A panel hidden by its custom flag must not go on hiding or blocking those below it, so its mask
// is then None, as it is before the panel exists.
PanelHideMask UIMgr::PanelInfo::hideMask() const {
    return m_Panel && m_CustomVisibleFlag ? m_Panel->hideMask() : PanelHideMask::None;
}

// The record keeps the flag because the panel may not exist yet; OnPanelResLoadSuccess passes it
// on.
void UIMgr::PanelInfo::SetCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (m_Panel) m_Panel->SetCustomVisibleFlag(visible);
}

// Masters

std::shared_ptr<UIMgr::PanelInfo::OpenParam> UIMgr::PanelInfo::FindOpenParam(int master) const {
    const auto found = std::ranges::find(m_OpenInfoList, master, &OpenParam::MasterID);
    return found == m_OpenInfoList.end() ? nullptr : *found;
}

void UIMgr::PanelInfo::RemoveOpenParam(int master) {
    const auto param = FindOpenParam(master);
    std::erase(m_OpenInfoList, param);
    ObjectPool<OpenParam>::S()->Recycle(param);
}

void UIMgr::PanelInfo::AddMaster(int master, int sortIndexOffset, const Args& args) {
    if (master <= 0) return;
    // A master has at most one entry. Asking again replaces its arguments and moves it to the end
    // of the list, where it wins ties in SelectNextMaster.
    RemoveOpenParam(master);
    const auto& param = m_OpenInfoList.emplace_back(ObjectPool<OpenParam>::S()->Allocate());
    param->MasterID = master;
    param->SortIndexOffset = sortIndexOffset;
    param->args = args;
    SelectNextMaster();
}

// Say panel 9 has masters 3 and 7, with 7 selected. Removing 3 leaves the selection alone, so the
// open hook does not run again; removing 7 selects 3. Removing 9 itself also drops 7, and 3 takes
// over.
void UIMgr::PanelInfo::RemoveMaster(int panelID) {
    if (panelID <= 0) return;
    const bool isSelf = panelID == m_PanelID;
    if (isSelf) RemoveOpenParam(m_NextMaster);
    RemoveOpenParam(panelID);
    if (isSelf || panelID == m_NextMaster) SelectNextMaster();
}

void UIMgr::PanelInfo::SelectNextMaster() {
    // Forgetting the current master makes the open hook run again, even if the same one is selected.
    m_NextMaster = m_CurrentMaster = kNone;
    // An index must be above -1 to be selected. A panel that is its own master therefore needs
    // SetSortIndex before AddMaster, or it ends up with no master.
    int best = kNone;
    int offset = 0;
    // Going backwards lets a stale entry be erased without shifting those still to be visited. As
    // only a strictly higher index replaces the best, the latest request wins a tie.
    for (std::size_t i = m_OpenInfoList.size(); i-- > 0;) {
        const OpenParam& param = *m_OpenInfoList[i];
        const Record master = m_Manager->FindRecord(param.MasterID);
        if (!master) {
            RemoveOpenParam(param.MasterID);
        } else if (master->sortIndex() > best) {
            best = master->sortIndex();
            m_NextMaster = param.MasterID;
            // Its own index already is the result. Adding an offset of 5 again at each selection
            // would turn 500 into 505, then 510.
            offset = param.MasterID == m_PanelID ? 0 : param.SortIndexOffset;
        }
    }
    // A master at 2000 with an offset of 5 gives 2005; with no master left the result is -1.
    m_SortIndex = best + offset;
}

// The panel

void UIMgr::PanelInfo::LoadTemplate(const UIData& data, const Args& args,
                                    Run<std::shared_ptr<Engine::Template>> arrived) {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo");
    const auto loader = m_ResLoader;
    // Comes before the load, so that what it adds to the loader is covered by the same LoadSync as
    // the template.
    CollectDynamicResource(data, *loader, args);
    if (!loader->Add2Load(data.fullPath())) return;
    loader->LoadSync();
    const auto res = ResMgr::S()->GetRes(data.fullPath(), false);
    if (res && res->resState() == eResState::kReady) arrived(std::dynamic_pointer_cast<Engine::Template>(res->asset()));
}

// Under an active parent, the components would wake as they are instantiated. Starting below
// hideRoot and switching the instance off before the move lets callers set ids and flags first.
// Keeping the local transform preserves the position laid out in the template.
Handle<SceneObject> UIMgr::PanelInfo::Place(const Engine::Template& source, Handle<SceneObject> parent) const {
    const Handle<SceneObject> instance = source.Instantiate(m_Manager->uiRoot()->hideRoot());
    instance->SetActive(false);
    instance->SetParent(parent, Engine::Keep::Local);
    return instance;
}

void UIMgr::PanelInfo::LoadPanelRes() {
    if (m_PanelState != ePanelState::UnInit) return;
    // Set before the load starts, so a second call made meanwhile returns at once.
    m_PanelState = ePanelState::Loading;
    const auto param = FindOpenParam(m_NextMaster);
    LoadTemplate(*UIDataTable::Get(m_UIID), param ? Args(param->args) : Args::Absent(),
                 [this](auto source) { OnPanelResLoadSuccess(source); });
}

void UIMgr::PanelInfo::OnPanelResLoadSuccess(std::shared_ptr<Engine::Template> source) {
    // The last master may go while the template loads. Nothing is instantiated then, and going
    // back to UnInit lets a later LoadPanelRes try again.
    if (!HasMaster()) {
        Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        m_PanelState = ePanelState::UnInit;
        return;
    }
    if (!source) return Log::e("Failed to Load UI Prefab:{0} Path:{1}", m_UIID, UIDataTable::Get(m_UIID)->fullPath());

    m_PanelState = ePanelState::Ready;
    const Handle<SceneObject> instance = Place(*source, m_Manager->uiRoot()->panelRoot());
    const auto panel = instance->GetComponent<AbstractPanel>();
    if (!panel) {
        Log::e("Not Find Panel Class In Prefab For Panel:{0}", m_UIID);
        return instance->SetActive(true);
    }
    // The instance is still inactive here, so the panel has its flag and ids before SetActive
    // first wakes it.
    panel->SetCustomVisibleFlag(m_CustomVisibleFlag);
    CheckClass(*panel, m_UIID);
    panel->SetPanelID(m_PanelID);
    panel->SetUiID(m_UIID);
    m_Panel = panel;
    m_IsBound = true;
    // Must be read before SetActive ever parks the panel elsewhere, since this is where it returns
    // when shown.
    m_DefaultPos = instance->GetLocalPosition();
    m_Manager->SetPanelSortingOrderDirty();
}

void UIMgr::PanelInfo::OpenPanel() {
    // SelectNextMaster clears both ids together, so when they differ, m_NextMaster names an entry
    // that is still in m_OpenInfoList.
    if (m_NextMaster == m_CurrentMaster || !m_Panel || !m_Panel->Object().IsActiveSelf()) return;
    // Noted before the hook runs, so a nested OpenPanel from inside it stops at the check above.
    m_CurrentMaster = m_NextMaster;

    const Handle<AbstractPanel> panel = m_Panel;
    // Copied, because the hook may close the panel and have this request recycled while it still
    // reads the arguments.
    const Args args = FindOpenParam(m_CurrentMaster)->args;
    ERunner::Run([&] { panel->OnPanelOpen(true, args); });
    // After the hook the record may stand for another panel, whose listeners must not hear of this
    // one. Emptying the signal first means each listener is called for one opening only.
    if (m_Panel == panel) ERunner::Run(std::exchange(m_OpenListeners, {}), panel);
}

void UIMgr::PanelInfo::SetActive(bool visible, bool interactive) {
    if (!m_Panel) return;
    // The custom flag overrides the caller: visible and interactive with the flag off still gives
    // UnVisible.
    visible = visible && m_Panel->customVisibleFlag();
    const ePanelState state = !visible      ? ePanelState::UnVisible
                              : interactive ? ePanelState::Interactive
                                            : ePanelState::OnlyVisible;
    if (state == m_PanelState && !m_IsStateDirty) return;
    m_PanelState = state;
    m_IsStateDirty = false;

    const Handle<AbstractPanel> panel = m_Panel;
    const Handle<SceneObject> object = panel->GetObject();
    const Handle<UIRoot> root = m_Manager->uiRoot();
    if (visible) {
        object->SetActive(true);
        // It may have closed itself while it woke.
        if (!panel || m_Panel != panel || m_PanelState != state) return;
        UITools::SetGameObjectLayer(object, LayerDefine::LAYER_UI);
        UITools::SetGraphicRaycasterState(object, interactive);
        // Has to precede SetLocalPosition, which overwrites the parked position that is being
        // given back.
        root->ReleaseFreePos(object->GetLocalPosition());
        object->SetLocalPosition(m_DefaultPos);
        ERunner::Run([&] { panel->OnBecomeVisible(); });
    } else if (object->IsActiveSelf()) {
        // Hiding keeps the object active and only changes its layer and position. A panel that has
        // not been woken does not get here and stays inactive.
        UITools::SetGameObjectLayer(object, LayerDefine::LAYER_HIDE_UI);
        object->SetLocalPosition(root->RequireNextFreePos());
        ERunner::Run([&] { panel->OnBecomeHide(); });
    }
}

void UIMgr::PanelInfo::DestroyPanel() {
    // Cleared first, so a DestroyPanel called again from OnPanelClose finds nothing to do.
    const Handle<AbstractPanel> panel = std::exchange(m_Panel, nullptr);
    if (!panel) return;
    const Handle<SceneObject> object = panel->GetObject();
    panel->OnPanelClose(true);
    Engine::Destroy(object);
}

// Attached pages

void UIMgr::PanelInfo::PageWrap::SetPage(Handle<AbstractPage> arrived) {
    // Set before the listeners run, so one that is added by another listener gets the page at
    // once.
    page = arrived;
    std::exchange(listeners, {})(arrived);
}

void UIMgr::PanelInfo::PageWrap::AddListener(PageCallback listener) {
    page ? listener(page) : listeners.Add(std::move(listener));
}

Handle<AbstractPage> UIMgr::PanelInfo::FindPage(int uiID) const {
    const auto found = m_PageWraps.find(uiID);
    return found == m_PageWraps.end() ? nullptr : found->second.page;
}

void UIMgr::PanelInfo::LoadPage(const UIData& data, Handle<SceneObject> parent, PageCallback listener, bool singleton) {
    const int uiID = data.uiID();
    if (singleton) {
        // The first request for a singleton page starts the load. Later ones get the page at once
        // or wait in the wrap.
        const auto [wrap, isNew] = m_PageWraps.try_emplace(uiID);
        wrap->second.AddListener(std::move(listener));
        if (!isNew) return;
        // From here the wrap delivers to the caller's listener. The captured id keeps the page
        // from a pooled record that has since been given to another panel.
        listener = [this, uiID, panelID = m_PanelID](Handle<AbstractPage> page) {
            if (m_PanelID == panelID) m_PageWraps[uiID].SetPage(page);
        };
    }
    // Capturing locals by reference works only because LoadTemplate calls back before it returns.
    LoadTemplate(data, {}, [&](auto source) { OnPageResLoadSuccess(source, uiID, parent, listener); });
}

void UIMgr::PanelInfo::OnPageResLoadSuccess(std::shared_ptr<Engine::Template> source, int uiID,
                                            Handle<SceneObject> parent, const PageCallback& deliver) {
    if (!HasMaster()) return Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
    if (!source) return Log::e("Failed to Attach Page!");
    deliver(ProcessAttachPage(uiID, Place(*source, parent)));
}

Handle<AbstractPage> UIMgr::PanelInfo::ProcessAttachPage(int uiID, Handle<SceneObject> instance) {
    if (!m_Panel) {
        Log::e("AttachPage Failed To Find Panel:{0}", m_PanelID);
        Engine::Destroy(instance);
        return nullptr;
    }
    m_Panel->SetSortingOrderDirty();
    m_Manager->SetPanelSortingOrderDirty();

    const auto page = instance->GetComponent<AbstractPage>();
    if (page) {
        CheckClass(*page, uiID);
        // The id and parent are set before SetActive, which may wake the page.
        page->SetUiID(uiID);
        page->SetParentPage(m_Panel);
    } else {
        Log::e("Failed To Find Page In UI:{0}", uiID);
    }
    instance->SetActive(true);
    if (page) {
        // Under a panel that hasn't been shown yet the object stays asleep, but the page is the panel's all the same.
        page->InitUI();
        page->OpenPage();
    }
    return page;
}

}  // namespace Pellam
