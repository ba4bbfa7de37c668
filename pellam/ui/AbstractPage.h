#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Events.h"
#include "pellam/ui/PanelTypes.h"
#include "pellam/ui/UIIds.h"

namespace Engine {
class Sprite;
}

namespace Pellam {

class ResLoader;
class SpritesData;

class AbstractUIElement : public Engine::Component {};

// Base of everything that the panel manager opens: panels, and the pages attached inside them. It sits on the root
// of a template, gives its subclass a fixed set of hooks, and ties listeners and resources to its own life.
// An exception in a hook is logged and the page goes on.
class AbstractPage : public AbstractUIElement {
public:
    static void Describe(Engine::Fields<AbstractPage>& fields);

    int uiID() const { return m_UIID; }
    void SetUiID(int uiID) { m_UIID = uiID; }
    // The registered short name; empty when there is none.
    std::string uiName() const;
    bool hasOpen() const { return m_HasOpen; }
    // Null for a panel.
    Handle<AbstractPage> parentPage() const { return m_ParentPage; }
    void SetParentPage(Handle<AbstractPage> page) { m_ParentPage = page; }
    int panelID() const { return GetParentPanelID(); }
    void SetPanelID(int panelID) { m_PanelID = panelID; }
    // The id of the panel that this is, or is part of; -1 before the manager has given one.
    int GetParentPanelID() const { return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID; }

    // Searches the page's sprite sets, then its parents', and with `global` loads the resource of that name.
    // Null, with a warning, when there is none.
    std::shared_ptr<Engine::Sprite> FindSprite(const std::string& spriteName, bool global = false);
    // Loads at once, and holds the resource until it is released or the page is destroyed.
    std::shared_ptr<Engine::Asset> LoadPageRes(const std::string& resName);
    template <class T>
    std::shared_ptr<T> LoadPageRes(const std::string& resName) {
        return std::dynamic_pointer_cast<T>(LoadPageRes(resName));
    }
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    // Listens on the global bus until the page next closes. The typed forms take (this, &Page::OnSomething) or a
    // listener of the event named; the raw one stays for a listener of any id.
    void RegisterEvent(EnumKey key, OnEvent callback);
    template <BusEvent E>
    void RegisterEvent(Events::Listener<E> callback) {
        RegisterEvent(E::kId, Events::Handler<E>(std::move(callback)));
    }
    template <class P, class M>
    requires BusEvent<Events::EventOfMethod<M>>
    void RegisterEvent(const P& owner, M method) { RegisterEvent<Events::EventOfMethod<M>>({owner, method}); }
    void SendEvent(EnumKey key, const Args& args = {}) { EventSystem::S()->Send(key, args); }
    template <BusEvent E>
    void SendEvent(const E& event = {}) {
        Events::Send(event);
    }
    void UnRegisterAllEvent();

    // Reaches OnViewEvent of every page of this panel, whose one argument is `args` as a std::vector<Arg>.
    void SendViewEvent(ViewEvent key, const Args& args = {});
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    // Opens a panel that closes with this one: just above it, or at an offset. A dialog gets its modal mask with
    // OpenDependPanel(EngineUI::MaskPanel, -1). The offset's type is deduced so that {5} always means arguments.
    void OpenDependPanel(EnumKey uiID, const Args& args = {}) { OpenAtOffset(uiID, 1, args); }
    void OpenDependPanel(EnumKey uiID, std::same_as<int> auto sortIndexOffset, const Args& args = {}) {
        OpenAtOffset(uiID, sortIndexOffset, args);
    }
    void CloseDependPanel(EnumKey uiID);

    void AttachPage(EnumKey uiID, Handle<SceneObject> parent, PageCallback listener = {}, bool singleton = true);
    Handle<AbstractPage> GetPage(EnumKey uiID) const;

    // Joins the view bus of its panel, if it has one yet, and runs OnUIInit; once, and by itself when its object first
    // becomes active. The panel manager calls it for a page that it attaches to a panel not yet shown, whose object
    // can't wake until then, so that the page hears its panel and is ready before it opens.
    void InitUI();
    // Each does nothing when the page is in that state already.
    void OpenPage();
    void ClosePage();

protected:
    // Its object is being destroyed; it has closed by then. Not while the application quits.
    virtual void BeforDestroy() {}
    // Once, when its object is first active. An override calls the base version first.
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    // Its listeners on the global bus are gone by then.
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    // The panel has taken new arguments.
    virtual void OnParamUpdate() {}
    // Every message of its panel, after the hook that belongs to it.
    virtual void OnViewEvent(ViewEvent /*e*/, const Args& /*args*/) {}

    // Subclasses use OnUIInit and BeforDestroy.
    void OnCreate() final;
    void OnDestroy() final;

private:
    void OpenAtOffset(EnumKey uiID, int sortIndexOffset, const Args& args);
    void OnViewMessage(int panelID, const Args& message);

    Handle<AbstractPage> m_ParentPage;
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1;
    int m_UIID = -1;
    bool m_HasInitUI = false;
    bool m_HasOpen = false;
    std::shared_ptr<EventRegisterHelper> m_EventRegisterHelper;
    std::shared_ptr<ResLoader> m_GlobalResLoader;
};

}  // namespace Pellam
