#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/core/scenes/IGameModule.h"
#include "game/events/Events.h"

namespace Engine {
struct Gesture;
}
namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class BasementCtrller;
class IdleBattleCtrller;

// The home scene's one module. It drives the idle battle and the factories, and turns touches on the world into a
// vertical drag of the camera and into taps on factories.
class HomeIdleMgr final : public Engine::Component, public IGameModule {
public:
    static void Describe(Engine::Fields<HomeIdleMgr>& fields);

    // The loader that everything in the base shares. Null outside the home scene.
    static const std::shared_ptr<ResLoader>& resLoader() { return m_IdleLoader; }

    void Init(Handle<ISceneCtrller> ctrller) override;
    void Tick(float fDeltaTime) override;
    void Clean() override;
    // Init has begun to listen already, and a module that stopped stays deaf.
    void RegisterEvts() override {}
    void UnRegisterEvts() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchHeld(const Engine::Gesture& gesture);
    void OnTouchEnd(const Engine::Gesture& gesture);

    void OnIdlePanelOpen(const IdlePanelOpenEvent& event);
    void OnStartGuideCamera(const StartGuideCameraEvent& event);
    void OnResetCamera(const ResetCameraEvent& event);
    Engine::Routine TourBase();

    static inline std::shared_ptr<ResLoader> m_IdleLoader;

    Handle<SceneObject> m_MoveCameraPos;  // The camera follows it.
    float m_CameraStartPosY = 0;          // Its highest and lowest local y.
    float m_CameraEndPosY = -8;
    std::vector<Handle<BasementCtrller>> m_LstBasementCtrller;
    Handle<IdleBattleCtrller> m_BattleCtrller;
    Handle<SceneObject> m_TrsGoPos;  // The idle screen's day label floats here.

    bool m_Holding = false;
    Vector2 m_TouchLastPos{};
    Vector3 m_GuideCameraPos{};
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
