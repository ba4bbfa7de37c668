#pragma once

#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Engine {
class Template;
}

namespace Pellam {

// The panel manager's record of one panel instance: its masters, its place in the stack, its loader and its
// attached pages. Records are pooled, so after any call into a panel the record may already stand for another.
class UIMgr::PanelInfo final : public ICacheAble {
public:
    static constexpr int kNone = -1;

    static void LimitPools();
    static Record Allocate(UIMgr& manager, int panelID, int uiID);
    void OnCacheReset() override;

    // Null until the template has been instantiated.
    Handle<AbstractPanel> panel() const { return m_Panel; }
    // It had a panel, which someone else has destroyed.
    bool IsPanelLost() const { return m_IsBound && !m_Panel; }
    int panelID() const { return m_PanelID; }
    int uiID() const { return m_UIID; }
    int sortIndex() const;
    void SetSortIndex(int index) { m_SortIndex = index; }
    // What it does to the panels below.
    PanelHideMask hideMask() const;
    void SetCustomVisibleFlag(bool visible);
    void SetStateDirty() { m_IsStateDirty = true; }

    bool HasMaster() const { return m_NextMaster != kNone; }
    // The master it was last opened for.
    int currentMaster() const { return m_CurrentMaster; }
    void AddMaster(int master, int sortIndexOffset, const Args& args);
    // Its own id also takes away the master that it is shown for.
    void RemoveMaster(int panelID);

    void AddOpenCallback(PanelCallback callback) { m_OpenListeners.Add(std::move(callback)); }
    void DropOpenCallbacks() { m_OpenListeners.Clear(); }
    // Only the first call loads.
    void LoadPanelRes();
    // Runs the open hook if the master has changed and the panel is awake.
    void OpenPanel();
    void SetActive(bool visible, bool interactive);
    void DestroyPanel();

    void LoadPage(const UIData& data, Handle<SceneObject> parent, PageCallback listener, bool singleton);
    Handle<AbstractPage> FindPage(int uiID) const;

private:
    enum class ePanelState : std::uint8_t { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

    // One master's request.
    struct OpenParam final : ICacheAble {
        void OnCacheReset() override {
            MasterID = kNone;
            args = {};
        }

        int MasterID = kNone;
        int SortIndexOffset = 0;
        Args args;
    };

    // A page of which the panel has only one, and who waits for it.
    struct PageWrap {
        void SetPage(Handle<AbstractPage> arrived);
        void AddListener(PageCallback listener);

        Handle<AbstractPage> page;
        Signal<Handle<AbstractPage>> listeners;
    };

    std::shared_ptr<OpenParam> FindOpenParam(int master) const;
    void RemoveOpenParam(int master);
    void SelectNextMaster();

    // Loads at once. `arrived` runs only after a successful load, with null if that gave no template.
    void LoadTemplate(const UIData& data, const Args& args, Run<std::shared_ptr<Engine::Template>> arrived);
    // An inactive instance that has not woken.
    Handle<SceneObject> Place(const Engine::Template& source, Handle<SceneObject> parent) const;
    void OnPanelResLoadSuccess(std::shared_ptr<Engine::Template> source);
    void OnPageResLoadSuccess(std::shared_ptr<Engine::Template> source, int uiID, Handle<SceneObject> parent,
                              const PageCallback& deliver);
    Handle<AbstractPage> ProcessAttachPage(int uiID, Handle<SceneObject> instance);

    Handle<UIMgr> m_Manager;
    Handle<AbstractPanel> m_Panel;
    bool m_IsBound = false;
    int m_PanelID = kNone;
    int m_UIID = kNone;
    int m_NextMaster = kNone;
    int m_CurrentMaster = kNone;
    std::vector<std::shared_ptr<OpenParam>> m_OpenInfoList;
    int m_SortIndex = kNone;
    Vector3 m_DefaultPos{};
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    std::shared_ptr<ResLoader> m_ResLoader;
    Signal<Handle<AbstractPanel>> m_OpenListeners;
    std::unordered_map<int, PageWrap> m_PageWraps;
};

}  // namespace Pellam
