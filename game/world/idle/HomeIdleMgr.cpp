/*
 * Builds the home scene's idle world and passes the frame time on to the battle and the factories.
 * Touches move m_MoveCameraPos, which the camera follows, rather than the camera itself; the guide
 * tour and the reset event move the same object. Init creates the shared loader before the battle
 * and the factories, since both take it, and announces that the scene is ready once they are set
 * up. Clean gives back the coin pool and the loader.
 */
#include "game/world/idle/HomeIdleMgr.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gestures.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/idle/BasementCtrller.h"
#include "game/world/idle/IdleBattleCtrller.h"
#include "game/world/idle/IdleCoinEffect.h"
#include "game/world/staging/Staging.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {
namespace {

constexpr std::string_view kFactoryTag = "Basement";
// A finger that travels 100 pixels moves the camera's target by one unit.
constexpr float kPixelsPerUnit = 100;
constexpr int kCoinEffectsMade = 5;

}  // namespace

void HomeIdleMgr::Describe(Engine::Fields<HomeIdleMgr>& fields) {
    fields.Required("m_MoveCameraPos", &HomeIdleMgr::m_MoveCameraPos);
    fields.Required("m_CameraStartPosY", &HomeIdleMgr::m_CameraStartPosY);
    fields.Optional("m_CameraEndPosY", &HomeIdleMgr::m_CameraEndPosY);
    fields.Required("m_LstBasementCtrller", &HomeIdleMgr::m_LstBasementCtrller);
    fields.Required("m_BattleCtrller", &HomeIdleMgr::m_BattleCtrller);
    fields.Required("m_TrsGoPos", &HomeIdleMgr::m_TrsGoPos);
}

void HomeIdleMgr::Init(Handle<ISceneCtrller> /*ctrller*/) {
    if (!m_IdleLoader) m_IdleLoader = ResLoader::Allocate("HomeIdleMgr");

    const Handle<GameCamMgr> camera = GameCamMgr::S();
    // The target is first put where the camera already is, so that following starts from the
    // present view instead of from the target's place in the scene.
    m_MoveCameraPos->SetPosition(camera->camPosition());
    camera->SetTargeter(m_MoveCameraPos);
    camera->SetFollowState(true);

    m_BattleCtrller->Init(m_IdleLoader);
    for (int i = 0; i < std::ssize(m_LstBasementCtrller); ++i) m_LstBasementCtrller[i]->Init(i, m_IdleLoader);
    // IdleBattleCtrller takes its coin effects from this pool by the same name.
    Staging::AddPool(std::string(IdleCoinEffect::kPool), Staging::LoadTemplate(*m_IdleLoader, "CoinEffect"),
                     kCoinEffectsMade);

    m_Events.Connect(Engine::Gestures::TouchStarted(), {this, &HomeIdleMgr::OnTouchStart});
    m_Events.Connect(Engine::Gestures::TouchHeld(), {this, &HomeIdleMgr::OnTouchHeld});
    m_Events.Connect(Engine::Gestures::TouchEnded(), {this, &HomeIdleMgr::OnTouchEnd});

    // Called directly because the panel may have opened before anything listened here. Later
    // openings come through the event and get the same answer.
    OnIdlePanelOpen({});
    m_Events.Listen(this, &HomeIdleMgr::OnStartGuideCamera);
    m_Events.Listen(this, &HomeIdleMgr::OnResetCamera);
    m_Events.Listen(this, &HomeIdleMgr::OnIdlePanelOpen);
}

void HomeIdleMgr::Tick(float fDeltaTime) {
    m_BattleCtrller->Tick(fDeltaTime);
    for (const Handle<BasementCtrller>& factory : m_LstBasementCtrller) factory->Tick(fDeltaTime);
}

void HomeIdleMgr::UnRegisterEvts() { m_Events.Clear(); }

void HomeIdleMgr::Clean() {
    // The pool goes before the loader, because its template was loaded through that loader.
    Staging::RemovePool(IdleCoinEffect::kPool);
    ResLoader::RecycleAndClear(m_IdleLoader);
}

void HomeIdleMgr::OnTouchStart(const Engine::Gesture& gesture) {
    // One touch holds at a time, and a second finger is ignored. A touch that begins on the UI
    // never sets m_Holding, so OnTouchHeld ignores it as well.
    if (m_Holding || gesture.startedOverUI || gesture.IsOverUI()) return;
    // Set before the factory test, so a drag can also begin on a factory. The factory reacts as
    // the finger lands, not when it lifts.
    m_Holding = true;
    m_TouchLastPos = gesture.position;

    const Engine::Ray ray = Engine::Camera::GetMain()->ScreenToRay(gesture.position);
    const auto hit = Engine::Physics::CastRay(ray.origin, ray.direction);
    // The ray only decides whether a factory was hit. The factory itself is looked up from the
    // object that the gesture picked, so both are needed.
    if (!hit || !hit->object->HasTag(kFactoryTag) || !gesture.picked) return;
    if (const auto factory = gesture.picked->GetComponentInChildren<BasementCtrller>()) factory->OnTouch();
}

void HomeIdleMgr::OnTouchHeld(const Engine::Gesture& gesture) {
    if (!m_Holding) return;
    Vector3 position = m_MoveCameraPos->GetLocalPosition();
    // The target moves against the finger: if the touch's y grows by 50, the target sinks by 0.5.
    position.y += (m_TouchLastPos.y - gesture.position.y) / kPixelsPerUnit;
    // The start is the upper limit and the end the lower one: with limits of 0 and -8, a y of -9
    // becomes -8. Only drags are held to this range; the tour and the reset set the position
    // directly.
    position.y = position.y > m_CameraStartPosY ? m_CameraStartPosY : std::max(position.y, m_CameraEndPosY);
    m_MoveCameraPos->SetLocalPosition(position);
    // Moves on even when the target is stopped at a limit, so dragging back takes effect at once.
    m_TouchLastPos = gesture.position;
}

// The end of any touch releases the hold, whichever finger it was. A new touch must start before
// the camera can be dragged again.
void HomeIdleMgr::OnTouchEnd(const Engine::Gesture& /*gesture*/) { m_Holding = false; }

void HomeIdleMgr::OnIdlePanelOpen(const IdlePanelOpenEvent& /*event*/) {
    Events::Send(IdleCreateFinishedEvent{m_TrsGoPos});
}

// Serves both ends of the guide. The start saves the target's position before the tour moves it,
// and the later event with restore set puts it back, so a restore only makes sense after a start.
void HomeIdleMgr::OnStartGuideCamera(const StartGuideCameraEvent& event) {
    if (event.restore) return m_MoveCameraPos->SetPosition(m_GuideCameraPos);
    m_GuideCameraPos = m_MoveCameraPos->GetPosition();
    StartRoutine(TourBase());
}

Engine::Routine HomeIdleMgr::TourBase() {
    struct Stop {
        float wait;
        Vector3 position;
    };
    // Each wait comes before its move, so the stops are reached about 4, 5, 6 and 7 seconds after
    // the start.
    static const Stop kStops[] = {{4, {-2, -1, -11}}, {1, {0, -1, -11}}, {1, {2, -1, -11}}, {1, {1.25f, 5.7f, -18}}};
    for (const Stop& stop : kStops) {
        co_await Engine::Seconds{stop.wait};
        m_MoveCameraPos->SetLocalPosition(stop.position);
    }
}

void HomeIdleMgr::OnResetCamera(const ResetCameraEvent& /*event*/) {
    SceneObject& rig = GameCamMgr::S()->Object();
    // Keeps the camera's own x and z and takes only the height from the first factory. at(0)
    // throws if the scene lists no factory.
    Vector3 position = rig.GetLocalPosition();
    position.y = m_LstBasementCtrller.at(0)->Object().GetLocalPosition().y;
    m_MoveCameraPos->SetLocalPosition(position);
    // Rig and target get the same position, so the camera is there at once and has no distance
    // left to follow.
    rig.SetLocalPosition(position);
}

}  // namespace Torvane::Game
