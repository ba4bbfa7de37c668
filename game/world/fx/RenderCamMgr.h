#pragma once

#include <memory>
#include <string_view>

#include "game/Common.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Engine {
class Camera;
class RenderTexture;
class Sprite;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

// The stage on which screens show a 3D model: a camera that draws into a texture, a turntable and its lights. Put
// the camera below the lights' root, so that it costs nothing while the stage is closed. The turntable stands where
// the scene puts it, on the stage's floor: what is put on it at y = 0 stands on the floor.
class RenderCamMgr final : public TMonoSingleton<RenderCamMgr> {
public:
    static void Describe(Engine::Fields<RenderCamMgr>& fields);

    Handle<SceneObject> transFreaksRoot() const { return m_TransFreaksRoot; }
    // Null without a camera.
    std::shared_ptr<Engine::RenderTexture> GetTexture() const;
    std::shared_ptr<Engine::Sprite> GetRenderSprite() const;

    // Also stops the turntable and turns it back.
    void OpenLight();
    void CloseLight();
    void ClearAllModel();
    // Scales the turntable so that what stands on it fills the picture all the way round, however small it is, and
    // sets it down on the floor by its lowest point. OpenLight undoes that.
    void FitModels();

    Handle<SceneObject> LoadFreak(std::string_view name) { return LoadRes(name, m_TransFreaksRoot); }
    // Null when there is no such template.
    Handle<SceneObject> LoadRes(std::string_view name, Handle<SceneObject> parent);
    void ReleaseRes(std::string_view name);

    void OnSingletonInit() override;

private:
    void OnDestroy() override;

    Handle<Engine::Camera> m_RenderCam;
    Handle<SceneObject> m_TransFreaksRoot;
    Handle<SceneObject> m_LightRoot;
    Vector3 m_Floor{0};  // Where the turntable stands.
    std::shared_ptr<ResLoader> m_ResLoader;
};

}  // namespace Torvane::Game
