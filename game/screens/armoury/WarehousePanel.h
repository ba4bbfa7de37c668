#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Common.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class BasementSaveData;
class PropCardItemBase;
class PropSaveData;
class TDPropBase;

// One card of the warehouse. A tap on what the player owns opens its upgrade screen.
class WarehouseItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WarehouseItem>& fields);

    // A locked weapon, an owned one, or a factory's soldier. With nothing to show, the card is hidden.
    void Init(const std::shared_ptr<const TDPropBase>& row);
    void Init(const std::shared_ptr<PropSaveData>& record);
    void Init(const std::shared_ptr<BasementSaveData>& factory);

    Handle<PropCardItemBase> card() const { return m_PropCard; }
    void OnClickChoose();

private:
    void OnUIInit(bool locked, bool hasCard);

    Handle<SceneObject> m_ObjLock;
    Handle<Engine::Button> m_BtnChoose;
    Handle<PropCardItemBase> m_PropCard;
};

// Every soldier and every weapon, on a tab each: what the player has, in an order of their choice, and below it what
// is still locked.
class WarehousePanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<WarehousePanel>& fields);

    void OnClickPerson();
    void OnClickWeapon();
    void OnClickSort();
    void OnClickClose() { HideSelfWithAnim(); }

    void SortByType();
    void SortByDps();
    void SortByStars();
    void SortByLv();
    void SortByQuality();

private:
    using Before = bool (*)(const PropCardItemBase&, const PropCardItemBase&);

    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    template <class Owned, class Locked>
    void ShowTab(Handle<Engine::Button> tab, const Owned& owned, const Locked& locked);
    void Sort(std::string_view label, Before before);

    Handle<Engine::Button> m_btnClose;
    Handle<Engine::Button> m_BtnPerson;
    Handle<Engine::Button> m_BtnWeapon;
    Handle<Engine::Button> m_BtnSort;
    Handle<Engine::Button> m_BtnDps;
    Handle<Engine::Button> m_BtnLevel;
    Handle<Engine::Button> m_BtnStars;
    Handle<Engine::Button> m_BtnQuality;
    Handle<Engine::Button> m_BtnType;
    Handle<WarehouseItem> m_EntryTemplate;
    Handle<SceneObject> m_MainLayout;
    Handle<SceneObject> m_TrsHave;
    Handle<SceneObject> m_TrsLock;
    Handle<SceneObject> m_ObjLockTitle;
    Handle<SceneObject> m_ObjSortBg;
    Handle<Engine::Text> m_TxtSortType;

    std::vector<Handle<WarehouseItem>> m_LstHaveItem;
};

}  // namespace Torvane::Game
