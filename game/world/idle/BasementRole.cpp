/*
 * Drives a worker through a fixed chain of steps by comparing one running clock with computed end
 * times. Init takes the durations, path and weapon; Tick advances the clock and, when the current
 * step is over, calls Finish, which starts the walk, clip or door movement of the next one. Tweens
 * and the animator then run on their own, so their durations have to agree with the end times in
 * GetEndOf. One timer serves the events inside a clip, and EnterState cancels it.
 */
#include "game/world/idle/BasementRole.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/core/record/BasementData.h"
#include "game/core/record/BasementSaveData.h"
#include "game/tables/TDPropBase.h"
#include "game/world/idle/BasementCtrller.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/Timer.h"

namespace Torvane::Game {
namespace {

// Indices into m_LstMovePos. Point 0, the entrance, has no name here because no step walks to it.
enum PathPoint { kLocker = 1, kRack, kBeforeDoors, kBehindDoors };
enum Smoke { kDressingSmoke, kDressedPuff, kArmedPuff };

constexpr float kLongestDoorSeconds = 0.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kExitSeconds = 0.2f;
// The clothes appear this long before the dressing clip ends.
constexpr float kClothesLeadSeconds = 0.05f;

}  // namespace

void BasementRole::Describe(Engine::Fields<BasementRole>& fields) {
    fields.Required("m_Animator", &BasementRole::m_Animator);
    fields.Required("m_Clothes", &BasementRole::m_Clothes);
    fields.Required("m_Weapon", &BasementRole::m_Weapon);
    fields.Optional("m_Weapon2", &BasementRole::m_Weapon2);
    fields.Required("m_Smoke", &BasementRole::m_Smoke);
    fields.Required("m_BodyMat", &BasementRole::m_BodyMat);
    fields.Required("m_ClothesMat", &BasementRole::m_ClothesMat);
    fields.Required("m_Shadow", &BasementRole::m_Shadow);
    fields.Optional("m_MoveTime", &BasementRole::m_MoveTime);
}

void BasementRole::Init(Handle<BasementCtrller> ctrller, ResLoader& loader, const BasementData& data,
                        std::vector<Vector3> movePos) {
    m_Ctrller = ctrller;
    m_LstMovePos = std::move(movePos);
    m_WeaponData = data.weaponData();
    // Half of the factory's time goes to dressing and half to arming. With GetTime() at 6, each
    // takes 3 seconds and a door movement min(1, 0.5) = 0.5; at 1.2, they are 0.6 and 0.2.
    m_BuildTime = data.saveData->GetTime() * 0.5f;
    m_OpenTime = std::min(m_BuildTime / 3, kLongestDoorSeconds);

    const TDPropBase& item = *m_WeaponData->resConfig();
    m_Clothes->SetActive(false);
    m_Weapon->SetActive(false);
    if (item.isDouble()) m_Weapon2->SetActive(false);
    PutInHands(*Staging::LoadTemplate(loader, item.model()), item.isDouble());
    HideSmoke();
    NoWeaponMove();
}

// Leaves m_LstMovePos empty, so a worker shown this way must not be ticked: the first step would
// already ask Walk for a point that isn't there.
void BasementRole::UIShow(const std::shared_ptr<Engine::Template>& weapon, bool isDouble) {
    PutInHands(*weapon, isDouble);
    m_Clothes->SetActive(true);
    m_Shadow->SetActive(false);
    m_Weapon->SetActive(true);
    if (isDouble) m_Weapon2->SetActive(true);
    HideSmoke();
    for (const auto& renderer : {m_BodyMat, m_ClothesMat}) renderer->GetOwnMaterial()->SetFloat("_OutLine_Width", 0);
    Idle();
}

void BasementRole::OnDestroy() {
    Timer::CancelAndClear(m_Timer);
    // He left it behind at the locker.
    if (!m_Smoke.empty() && m_Smoke[kDressingSmoke]) Engine::Destroy(m_Smoke[kDressingSmoke]->GetObject());
}

void BasementRole::Tick(float fDeltaTime, float turboValue) {
    const Step step = m_ActionIndex;
    if (step == Step::Done) return;
    // Enter ends at 0, so it finishes on the first Tick. In the two build steps the clock runs
    // faster by 1 / turboValue, which must be above 0: at 0.5, a phase of 3 seconds is over after
    // 1.5.
    if (step != Step::Enter)
        m_LiveTime += step == Step::Dress || step == Step::Arm ? fDeltaTime / turboValue : fDeltaTime;
    if (m_LiveTime < GetEndOf(step)) return;

    // Moved on before Finish, so that the index already stands at Done when Leave passes the
    // worker to DestoryRole, and nothing here touches a member after that call.
    m_ActionIndex = static_cast<Step>(static_cast<int>(step) + 1);
    Finish(step, turboValue);
}

float BasementRole::GetEndOf(Step step) const {
    // What lies behind him by the end of each step.
    struct Tally {
        float walks, builds, doors, seconds;
    };
    // One row per step from Enter to Leave, in the order of the enum; Tick returns before asking
    // for Done. The rows are running totals, so time overshot in one step counts towards the next.
    // With walks of 1, builds of 3 and doors of 0.5 seconds, CloseDoors ends at 3 + 6 + 1.5 =
    // 10.5.
    static constexpr Tally kTallies[] = {{0, 0, 0, 0}, {1, 0, 0, 0},           {1, 1, 0, 0}, {2, 1, 0, 0},
                                         {2, 2, 0, 0}, {3, 2, 0, 0},           {3, 2, 1, 0}, {3, 2, 2, 0},
                                         {3, 2, 3, 0}, {3, 2, 3, kExitSeconds}};
    const Tally& tally = kTallies[static_cast<int>(step)];
    return tally.walks * m_MoveTime + tally.builds * m_BuildTime + tally.doors * m_OpenTime + tally.seconds;
}

void BasementRole::Finish(Step step, float turboValue) {
    switch (step) {
        case Step::Enter:
            NoWeaponMove();
            Walk(kLocker, m_MoveTime);
            break;
        case Step::ToLocker: ChangeClothAnim(m_BuildTime * turboValue); break;
        case Step::Dress:
            m_Ctrller->CreateRoleWait();
            // NoWeaponMove cancels m_Timer, and a ChangeCloth still pending would be lost with it,
            // so the clothes are switched on here in any case.
            m_Clothes->SetActive(true);
            NoWeaponMove();
            Walk(kRack, m_MoveTime);
            break;
        case Step::ToRack: TakeWeaponAnim(m_BuildTime * turboValue); break;
        case Step::Arm:
            Move();
            Turn(80, kTurnSeconds);
            Walk(kBeforeDoors, m_MoveTime);
            break;
        case Step::ToDoors:
            Turn(0, m_OpenTime);
            m_Ctrller->OpenDoor(m_OpenTime);
            break;
        case Step::OpenDoors:
            Move();
            Walk(kBehindDoors, m_OpenTime);
            break;
        case Step::StepIn:
            Idle();
            Turn(180, kTurnSeconds);
            m_Ctrller->CloseDoor(m_OpenTime);
            break;
        case Step::CloseDoors: m_Ctrller->ShowEffect(); break;
        case Step::Leave: m_Ctrller->DestoryRole(this); break;
        case Step::Done: break;
    }
}

void BasementRole::ChangeClothAnim(float time) {
    // Moved up to his parent, the smoke stops following him when he walks on.
    m_Smoke.at(kDressingSmoke)->Object().SetParent(Object().GetParent());
    Staging::ShowEffect(m_Smoke[kDressingSmoke]);

    const float clipSeconds = m_WeaponData->resConfig()->animClothesTime();
    Timer::CancelAndClear(m_Timer);
    // With a clip of 2 seconds and 3 to fill, the clothes appear at 1.95 and the clip plays at
    // normal speed; with 1 to fill, at 0.95 and double speed.
    m_Timer = Timer::S()->Post2Really({this, [this](int) { ChangeCloth(); }},
                                      std::min(time, clipSeconds) - kClothesLeadSeconds);
    // Called directly and not through EnterState, which would cancel the timer just set.
    GameExtensions::ChangeRoleAnimatorState(m_Animator, Define::RoleAnimState::Clothes,
                                            std::max(clipSeconds / time, 1.f));
}

void BasementRole::ChangeCloth() {
    m_Clothes->SetActive(true);
    Staging::ShowEffect(m_Smoke.at(kDressedPuff));
}

void BasementRole::TakeWeaponAnim(float time) {
    const float clipSeconds = m_WeaponData->resConfig()->animWeaponTime();
    const float speed = clipSeconds / time;
    // A clip of 2 seconds in a phase of 3 leaves 1 second over, which he spends idle. A clip that
    // has to be sped up fills the phase, and the Move at the end of Arm follows it.
    if (speed <= 1) {
        Timer::CancelAndClear(m_Timer);
        m_Timer = Timer::S()->Post2Really({this, [this](int) { Idle(); }}, clipSeconds);
    }
    GameExtensions::ChangeRoleAnimatorState(m_Animator, Define::RoleAnimState::Weapon, std::max(speed, 1.f));

    Staging::ShowEffect(m_Smoke.at(kArmedPuff));
    m_Weapon->SetActive(true);
    if (m_Weapon2) m_Weapon2->SetActive(true);
}

void BasementRole::Walk(int point, float time) { Engine::Tweens::MoveLocal(GetObject(), m_LstMovePos.at(point), time); }

void BasementRole::Turn(float yaw, float time) { Engine::Tweens::RotateLocal(GetObject(), {0, yaw, 0}, time); }

void BasementRole::EnterState(Define::RoleAnimState state) {
    Timer::CancelAndClear(m_Timer);
    GameExtensions::ChangeRoleAnimatorState(m_Animator, state);
}

void BasementRole::PutInHands(const Engine::Template& weapon, bool isDouble) {
    Staging::PutInHand(weapon, m_Weapon);
    if (isDouble) Staging::PutInHand(weapon, m_Weapon2);
}

void BasementRole::HideSmoke() {
    for (const auto& smoke : m_Smoke) Staging::HideEffect(smoke);
}

}  // namespace Torvane::Game
