/*
 * Runs a page's life and turns the messages of its panel's view bus into hooks. InitUI registers
 * OnViewMessage under the panel's id; open and close messages then lead to OpenPage and ClosePage,
 * whose shared flag makes repeats do nothing. Global listeners and the resource loader are set up
 * on first use; the listeners go at each close, the loader at destruction.
 */
#include "pellam/ui/AbstractPage.h"

#include "engine/render/Sprite.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/Sprites.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void AbstractPage::Describe(Engine::Fields<AbstractPage>& fields) {
    fields.Optional("m_ParentPage", &AbstractPage::m_ParentPage);
    fields.Optional("m_SpritesData", &AbstractPage::m_SpritesData);
    fields.Optional("m_PanelEventLogType", &AbstractPage::m_PanelEventLogType);
}

std::string AbstractPage::uiName() const {
    const auto data = m_UIID < 0 ? nullptr : UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

void AbstractPage::OnCreate() { InitUI(); }

void AbstractPage::InitUI() {
    // The flag is set before the hook runs, so when the manager has called InitUI early, the later
    // call from OnCreate does nothing.
    if (std::exchange(m_HasInitUI, true)) return;
    // The id has to be set before the first InitUI. With the default of -1 the page doesn't join
    // the bus, and a later call returns at the flag above.
    if (const int panelID = GetParentPanelID(); panelID > 0) {
        UIMgr::S()->uiEventSystem()->Register(panelID, {this, &AbstractPage::OnViewMessage});
    }
    ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    // Closing first lets OnClose run before BeforDestroy. The next line isn't redundant: ClosePage
    // returns early for a page that isn't open, and OnClose may itself have registered a listener.
    ClosePage();
    UnRegisterAllEvent();
    if (const auto manager = UIMgr::Existing()) {
        // The id is looked up through m_ParentPage, so that handle is cleared last; without it an
        // attached page would ask with its own m_PanelID.
        manager->uiEventSystem()->UnRegister(GetParentPanelID(), {this, &AbstractPage::OnViewMessage});
    }
    ERunner::Run([this] { BeforDestroy(); });
    // This follows BeforDestroy so that the hook can still use what the page loaded.
    ReleaseAllGlobalRes();
    m_ParentPage = nullptr;
}

void AbstractPage::OpenPage() {
    if (std::exchange(m_HasOpen, true)) return;
    ERunner::Run([this] { OnOpen(); });
    // An attached page has a parent and isn't logged, so one opening of a panel gives one entry
    // however many pages it holds.
    if (const auto manager = UIMgr::Existing(); manager && !m_ParentPage)
        manager->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!std::exchange(m_HasOpen, false)) return;
    // Listeners go before the hook, so no global event reaches the page through them while OnClose
    // tears things down.
    UnRegisterAllEvent();
    ERunner::Run([this] { OnClose(); });
    if (const auto manager = UIMgr::Existing(); manager && !m_ParentPage)
        manager->LogPanelClose(uiName(), m_PanelEventLogType);
}

// Resources

std::shared_ptr<Engine::Sprite> AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    SpritesHandler own;
    own.SetData(m_SpritesData);
    std::shared_ptr<Engine::Sprite> sprite = own.FindSprite(spriteName);
    // The parent searches with the same flag, so with global set the topmost page is the first to
    // try loading, and what it finds is held by its loader and lives as long as that page does. A
    // sprite missing everywhere is warned about once per level: a page directly inside a panel
    // gives two warnings.
    if (!sprite && m_ParentPage) sprite = m_ParentPage->FindSprite(spriteName, global);
    if (!sprite && global) sprite = LoadPageRes<Engine::Sprite>(spriteName);
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

std::shared_ptr<Engine::Asset> AbstractPage::LoadPageRes(const std::string& resName) {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return m_GlobalResLoader->LoadSync(resName);
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() { ResLoader::RecycleAndClear(m_GlobalResLoader); }

// Events

void AbstractPage::RegisterEvent(EnumKey key, OnEvent callback) {
    if (!m_EventRegisterHelper) {
        // A helper is taken from the pool at the first registration, and again after each
        // UnRegisterAllEvent, which gives it back.
        m_EventRegisterHelper = ObjectPool<EventRegisterHelper>::S()->Allocate();
        m_EventRegisterHelper->SetEventSystem(EventSystem::S());
    }
    m_EventRegisterHelper->Register(key, std::move(callback));
}

void AbstractPage::UnRegisterAllEvent() {
    ObjectPool<EventRegisterHelper>::S()->Recycle(std::exchange(m_EventRegisterHelper, nullptr));
}

void AbstractPage::SendViewEvent(ViewEvent key, const Args& args) {
    if (const auto manager = UIMgr::Existing()) {
        manager->uiEventSystem()->Send(GetParentPanelID(), key, std::vector<Arg>(args.begin(), args.end()));
    }
}

void AbstractPage::OnViewMessage(int /*panelID*/, const Args& message) {
    const auto event = message.TryGet<ViewEvent>(0);
    if (!event) return;
    switch (*event) {
        // A repeated open message runs OnOpen once, as OpenPage checks its flag, whereas
        // OnParamUpdate below runs for each message.
        case ViewEvent::OnPanelOpen: OpenPage(); break;
        case ViewEvent::OnPanelClose: ClosePage(); break;
        case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
        case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
        default: break;
    }
    // The event itself is cut off: a message of {event, x} passes on {x}, and a bare {event}
    // passes on Args::Absent().
    const Args rest = message.size() > 1 ? Args(std::vector<Arg>(message.begin() + 1, message.end())) : Args::Absent();
    ERunner::Run([&] { OnViewEvent(*event, rest); });
}

// Other panels and pages

void AbstractPage::OpenAtOffset(EnumKey uiID, int sortIndexOffset, const Args& args) {
    // The request is made under the id of the whole panel, so a panel opened from a nested page
    // depends on the panel and not on that page.
    UIMgr::S()->OpenDependPanel(GetParentPanelID(), uiID, {}, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanel(EnumKey uiID) { UIMgr::S()->CloseDependPanel(GetParentPanelID(), uiID); }

void AbstractPage::AttachPage(EnumKey uiID, Handle<SceneObject> parent, PageCallback listener, bool singleton) {
    UIMgr::S()->AttachPage(GetParentPanelID(), uiID, parent, std::move(listener), singleton);
}

Handle<AbstractPage> AbstractPage::GetPage(EnumKey uiID) const {
    return UIMgr::S()->FindPanelPage(GetParentPanelID(), uiID);
}

}  // namespace Pellam
