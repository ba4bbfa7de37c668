#pragma once

#include <memory>

#include "game/Common.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Engine {
class Camera;
class CameraShaker;
class Shake;
}  // namespace Engine

namespace Torvane::Game {

// The rig that carries a gameplay scene's camera; each such scene places its own. It fits the view to the screen,
// follows a target, shakes and zooms.
class GameCamMgr final : public TMonoSingleton<GameCamMgr> {
public:
    static void Describe(Engine::Fields<GameCamMgr>& fields);

    void OnSingletonInit() override;

    // Keeps the width of the view on a screen of another shape than 9:16. A perspective rig does that by moving
    // along its local z, so the scene puts what it looks at on the plane z = 0. Once called, it fits the view again
    // whenever the screen changes shape.
    void AdjustCamSize();

    Handle<Engine::Camera> gameplayCamera() const { return m_Cam; }
    Vector3 camPosition() const { return Object().GetPosition(); }
    void SetCamPosition(Vector3 position) { Object().SetPosition(position); }
    float ScreenHeight() const { return m_ScreenHeight; }
    float ScreenWidth() const { return m_ScreenWidth; }
    // What an orthographic camera sees, in the world.
    Engine::Rect GetScreenRect() const;

    void SetTargeter(Handle<SceneObject> target) { m_TrsCamTarget = target; }
    void AddCamTarget(Handle<SceneObject> trsTarget) { SetTargeter(trsTarget); }
    void SetOffset(Vector3 offset) { m_Offset = offset; }
    void SetFollowState(bool state) { m_OpenFollow = state; }
    void ResetCam();

    // Shaking needs a CameraShaker below the rig, and does nothing without one. CleanCam ends a sustained shake.
    void CleanCam();
    void ShakeExtraOnce(float magn, float rough, float fadeTime);

    // Zooms an orthographic camera to that multiple of its first size.
    void SmoothCam(float sizeRate, float duration);

private:
    // A sustained shake, which no scene of the game uses, is kept apart in the reserve library.
    friend void StartShakeCam(GameCamMgr& rig, float magn, float rough, float fadeInTime);
    friend void StopShakeCam(GameCamMgr& rig, float fadeOutTime);

    void OnLateUpdate() override;

    Handle<Engine::Camera> m_Cam;
    Vector3 m_Offset{0, 0.5f, -2};
    Handle<SceneObject> m_TrsCamTarget;
    float m_SmoothSpeed = 100;
    bool m_OpenFollow = false;

    Handle<Engine::CameraShaker> m_Shaker;
    std::shared_ptr<Engine::Shake> m_ShakeInstance;
    Vector3 m_OriginPos{};
    Vector3 m_OriginRotate{};
    float m_BaseSize = 0;
    float m_FittedTallness = 1;
    bool m_Fitted = false;
    float m_ScreenHeight = 0;
    float m_ScreenWidth = 0;
};

}  // namespace Torvane::Game
