/*
 * Connects the sample's widgets once, at the start, and afterwards leaves them to their own
 * events. Buttons call Show and Hide on the overlays, and toggles pass their state straight to
 * their pages. No state is kept here besides the handles: even the coins live only in the text
 * that displays them.
 */
#include "game/sample/KitSample.h"

#include "base/Parse.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Torvane::Game {
namespace {

constexpr int kPrice = 100;

}  // namespace

void KitSample::Overlay::Describe(Engine::Fields<Overlay>& fields) {
    fields.Required("element", &Overlay::element);
    fields.Required("open", &Overlay::open);
    fields.Required("close", &Overlay::close);
}

void KitSample::Describe(Engine::Fields<KitSample>& fields) {
    fields.Required("m_Popup", &KitSample::m_Popup);
    fields.Required("m_Store", &KitSample::m_Store);
    fields.Required("m_Buy", &KitSample::m_Buy);
    fields.Required("m_Coins", &KitSample::m_Coins);
    fields.Required("m_Tabs", &KitSample::m_Tabs);
    fields.Required("m_Pages", &KitSample::m_Pages);
    fields.Required("m_LastCard", &KitSample::m_LastCard);
    fields.Required("m_IconGrid", &KitSample::m_IconGrid);
}

void KitSample::OnStart() {
    // The list copies both overlays, which is enough since they hold only handles.
    for (const Overlay& overlay : {m_Popup, m_Store}) {
        overlay.open->clicked.Add({overlay.element, &Engine::AnimatedElement::Show});
        overlay.close->clicked.Add({overlay.element, &Engine::AnimatedElement::Hide});
    }
    // The label is the purse: its text is read, reduced and written back. 250 becomes 150, and a
    // text that isn't a number counts as 0 and becomes -100.
    m_Buy->clicked.Add(
        {this, [this] { m_Coins->SetText(std::to_string(Base::ParseInt(m_Coins->GetText()).value_or(0) - kPrice)); }});
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        // Tabs and pages pair up by index. The checked at() throws when there are fewer pages than
        // tabs, before the unchecked access below is reached.
        m_Pages.at(i)->SetActive(m_Tabs[i]->IsOn());
        m_Tabs[i]->changed.Add({m_Pages[i], &Engine::SceneObject::SetActive});
    }
    ListIcons();
}

void KitSample::ListIcons() {
    for (const std::string& name : Engine::Assets::List(Engine::Sprite::kKind)) {
        // The name alone decides what is listed, so an icon needs this prefix to appear.
        if (!name.starts_with("icon_")) continue;
        const auto image = Engine::SceneObject::Create(name, m_IconGrid)->AddComponent<Engine::Image>();
        image->SetSprite(Engine::Assets::Find<Engine::Sprite>(name));
        image->SetKeepAspect(true);
    }
}

}  // namespace Torvane::Game
