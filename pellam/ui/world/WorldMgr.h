#pragma once

#include "pellam/kernel/MonoSingleton.h"

namespace Engine {
class Camera;
}

namespace Pellam {

// Names the camera and the scenery of a scene's world.
class WorldRoot final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorldRoot>& fields);

    Handle<Engine::Camera> worldCamera() const { return m_WorldCamera; }
    Handle<SceneObject> environmentRoot() const { return m_EnvironmentRoot; }

private:
    Handle<Engine::Camera> m_WorldCamera;
    Handle<SceneObject> m_EnvironmentRoot;
};

// Finds the WorldRoot of the scene in which it is first used.
class WorldMgr final : public TMonoSingleton<WorldMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Singleton]/Mgr";

    static void Describe(Engine::Fields<WorldMgr>& fields);

    Handle<WorldRoot> worldRoot() const { return m_WorldRoot; }

    void OnSingletonInit() override;

private:
    Handle<WorldRoot> m_WorldRoot;
};

}  // namespace Pellam
