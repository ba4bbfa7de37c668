/*
 * Runs one factory from its shared BasementData, which the view and the workers are given too.
 * Init builds the view, the displays and the first worker. From then on Tick drains the turbo,
 * moves the workers, removes those that have finished and makes the next one. Workers call back
 * into this class during their tick, so removals and new workers are only noted then and carried
 * out after the loop. Events unlock the factory, fill its turbo or refresh its numbers.
 */
#include "game/world/idle/BasementCtrller.h"

#include "engine/scene/Template.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/BasementData.h"
#include "game/core/record/BasementSaveData.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDPropBase.h"
#include "game/world/idle/BasementModel.h"
#include "game/world/idle/BasementRole.h"
#include "game/world/idle/BasementView.h"
#include "game/world/idle/Boosts.h"
#include "game/world/staging/Staging.h"

namespace Torvane::Game {

using Staging::LoadTemplate;
using Staging::Place;

void BasementCtrller::Describe(Engine::Fields<BasementCtrller>& fields) {
    fields.Required("id", &BasementCtrller::id);
    fields.Required("m_Model", &BasementCtrller::m_Model);
    fields.Required("m_Canvas", &BasementCtrller::m_Canvas);
    fields.Required("m_TrsMovePos", &BasementCtrller::m_TrsMovePos);
    fields.Required("m_ObjClothesRoot", &BasementCtrller::m_ObjClothesRoot);
    fields.Required("m_ObjWeaponRoot", &BasementCtrller::m_ObjWeaponRoot);
}

void BasementCtrller::Init(int index, std::shared_ptr<ResLoader> loader) {
    m_Loader = std::move(loader);
    m_Index = index;
    m_Data = std::make_shared<BasementData>(id);
    // Checked before anything below reads the save data.
    if (!m_Data->saveData) throw std::runtime_error(Format("The scene has a factory {0}, but the table has not", id));

    m_View = Place(*LoadTemplate(*m_Loader, "BasementViewPrefab"), m_Canvas)->GetComponent<BasementView>();
    m_View->Init(m_Data);
    // Local positions, because the workers are made as children of m_TrsMovePos. The list must be
    // filled before CreateRole, which puts a worker on its first point.
    for (const SceneObject* point : m_TrsMovePos->Children()) m_LstMovePos.push_back(point->GetLocalPosition());
    FillDisplays();
    // Level 0 means locked, and a locked factory hides its clothes and weapons until
    // OnUnlcokBasement shows them.
    ShowDisplays(m_Data->saveData->lv > 0);

    // Subscribed only now, because the handlers use m_Data and m_View.
    m_Events.Listen(this, &BasementCtrller::OnUnlcokBasement);
    m_Events.Listen(this, &BasementCtrller::OnDoubleSpeedBegin);
    m_Events.Listen(this, &BasementCtrller::OnDataValueTableSwitchFinish);

    // An event without a factory picks up a boost that was already running when the scene opened.
    OnDoubleSpeedBegin({});
    // Made even if the factory is locked. Tick leaves him at the first point until the level is at
    // least 1.
    CreateRole();
}

void BasementCtrller::FillDisplays() {
    const TDPropBase& item = *m_Data->weaponData()->resConfig();
    // The clothes go by the worker's model name: "abc" would load "abc_clothes".
    Place(*LoadTemplate(*m_Loader, Format("{0}_clothes", item.roleModel())), m_ObjClothesRoot);

    const auto gun = LoadTemplate(*m_Loader, item.model());
    if (item.isDouble()) {
        // A double weapon is shown as two copies of one template, 0.2 to each side, with the
        // second turned half round.
        Place(*gun, m_ObjWeaponRoot, {0.2f, 0, 0}, {0, 0, 90});
        Place(*gun, m_ObjWeaponRoot, {-0.2f, 0, 0}, {0, 180, 90});
    } else {
        Place(*gun, m_ObjWeaponRoot);
    }
}

void BasementCtrller::ShowDisplays(bool shown) {
    m_ObjClothesRoot->SetActive(shown);
    m_ObjWeaponRoot->SetActive(shown);
}

void BasementCtrller::Tick(float fDeltaTime) {
    // There is no view before Init, so an early tick does nothing.
    if (!m_View || m_Data->saveData->lv < 1) return;

    // Drains TRUBO_ONCE a second, which is what one tap adds, so a single tap lasts for one
    // second.
    if (m_Data->turbo() > 0) m_Data->SetTurbo(m_Data->turbo() - Define::TRUBO_ONCE * fDeltaTime);
    for (const Handle<BasementRole>& role : m_LstBuildRoles) role->Tick(fDeltaTime, m_Data->turboValue);
    // The exchange empties the list before the loop, so no worker is handled twice. Each leaves
    // m_LstBuildRoles before he is destroyed, or the next tick would use a dead handle.
    for (const Handle<BasementRole>& role : std::exchange(m_LstDeleteRoles, {})) {
        std::erase(m_LstBuildRoles, role);
        Engine::Destroy(role->GetObject());
    }
    // Waits until the loops are done, because CreateRole adds to m_LstBuildRoles, and growing a
    // vector while a loop runs over it would break the loop.
    if (m_WaitCreatRole) CreateRole();
    m_View->Tick(fDeltaTime);
}

void BasementCtrller::OnTouch() {
    if (!m_Data->isTurbo) m_Data->SetTurbo(m_Data->turbo() + Define::TRUBO_ONCE);
}

void BasementCtrller::CreateRole() {
    constexpr float kEntranceYaw = 120;
    m_WaitCreatRole = false;
    const auto worker = LoadTemplate(*m_Loader, m_Data->weaponData()->resConfig()->roleModel());
    const Handle<SceneObject> body = worker->Instantiate(m_TrsMovePos);
    // Throws std::out_of_range if the path has no points.
    body->SetLocalPosition(m_LstMovePos.at(0));
    body->SetLocalEuler({0, kEntranceYaw, 0});

    const Handle<BasementRole> role = body->GetComponent<BasementRole>();
    role->Init(this, *m_Loader, *m_Data, m_LstMovePos);
    // Added at the back, which keeps the list oldest first.
    m_LstBuildRoles.push_back(role);
}

void BasementCtrller::DestoryRole(Handle<BasementRole> role) {
    // Only noted here, since a worker may call this from his own tick, while Tick is still going
    // through the list.
    m_LstDeleteRoles.push_back(role);
    Events::Send(CreateIdleRoleEvent{m_Data->config->iD()});
}

void BasementCtrller::OpenDoor(float time) { m_Model->OpenDoor(time); }

void BasementCtrller::CloseDoor(float time) { m_Model->CloseDoor(time); }

void BasementCtrller::ShowEffect() { m_Model->ShowEffect(); }

void BasementCtrller::ShowTips() { m_View->ShowTips(); }

// An empty optional doesn't equal any number, so an event that names no factory gives false here.
bool BasementCtrller::IsAddressed(std::optional<int> factory) const { return factory == m_Data->saveData->id; }

void BasementCtrller::OnDoubleSpeedBegin(const DoubleSpeedBeginEvent& event) {
    if (!event.factory) {
        // Just as much as drains away in the time that is left.
        m_Data->SetTurbo(static_cast<float>(DoubleSpeedCtrl::S()->doubleSpeedTimeRemain()) * Define::TRUBO_ONCE);
    } else if (IsAddressed(event.factory)) {
        // An event that names this factory fills its turbo to the top, whatever time is left.
        m_Data->SetTurbo(m_Data->maxTurbo);
    }
}

void BasementCtrller::OnUnlcokBasement(const UnlockBasementEvent& event) {
    // The event may name another factory, and only the one it names may open.
    if (!IsAddressed(event.factory)) return;
    m_View->Unlcok();
    ShowDisplays(true);
}

void BasementCtrller::OnDataValueTableSwitchFinish(const DataValueTableSwitchEvent& /*event*/) {
    // The view was set up with the same data, so the data has to be brought up to date before the
    // view shows it.
    m_Data->saveData->UpdateData();
    m_View->UpdateLvInfo();
}

}  // namespace Torvane::Game
