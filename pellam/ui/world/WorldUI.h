#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"

namespace Engine {
class Camera;
}

namespace Pellam {

// Places one UI object over a point of the world, as the main camera sees it.
class WorldUIBinding {
public:
    enum class BindMode { None, Position, Transform };

    // A null `ui` or `target` leaves it bound to nothing.
    void Set(Handle<SceneObject> ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset);
    void Set(Handle<SceneObject> ui, Handle<SceneObject> target, Vector3 uiOffset, Vector3 worldOffset);

    Vector3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Vector3 offset);
    Vector3 uiOffset() const { return m_UIOffset; }
    void SetUiOffset(Vector3 offset);
    // Makes the next update place the object even if the point hasn't moved on the screen.
    void SetDirty() { m_IsDirty = true; }

    // Does nothing while there is no main camera. An object that is gone is logged as an exception.
    void Update();

    // `offset` is added to the local position.
    void ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera,
                                  Vector3 posInScene, Handle<SceneObject> uiTarget, Vector3 offset = {});

private:
    void Bind(BindMode mode, Handle<SceneObject> ui, Vector3 uiOffset, Vector3 worldOffset);

    Handle<SceneObject> m_TargetUI;
    Handle<SceneObject> m_TargetObject;
    Vector3 m_TargetPosition{};
    Vector3 m_WorldOffset{};
    Vector3 m_UIOffset{};
    Vector3 m_OldPos{};
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

// Keeps a UI object over a point of the world, in every late update in which the point is near the screen.
// Every setter binds anew, and has the object placed once wherever the point is.
class WorldUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorldUI>& fields);

    Handle<SceneObject> targetUI() const { return m_TargetUI; }
    void SetTargetUI(Handle<SceneObject> ui);
    Vector3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Vector3 offset);
    Vector3 uiOffset() const { return m_UIOffset; }
    void SetUiOffset(Vector3 offset);
    // How far in front of the camera the point lay at the last test; negative behind it.
    float zPos() const { return m_ViewPos.z; }

    // Does nothing without a target UI.
    void UpdateBinding();
    void SetDirty();
    // Within a fifth of the screen beyond its edges, whether in front of the camera or behind.
    bool IsWorldPositionInView(Vector3 pos);

protected:
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }
    // An override calls the base version.
    void OnLateUpdate() override;

    // Made on first use.
    WorldUIBinding& binding() { return m_Binding ? *m_Binding : m_Binding.emplace(); }

private:
    Handle<SceneObject> m_TargetUI;
    Vector3 m_WorldOffset{};
    Vector3 m_UIOffset{};
    Vector3 m_ViewPos{};
    bool m_IsDirty = false;
    std::optional<WorldUIBinding> m_Binding;
};

// Follows a fixed point.
class WorldUIBindPos : public WorldUI {
public:
    static void Describe(Engine::Fields<WorldUIBindPos>& fields);

    Vector3 followPosition() const { return m_FollowPosition; }
    void SetFollowPosition(Vector3 position);

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

private:
    Vector3 m_FollowPosition{};
};

// Follows an object, and stays where it is once that is gone or unset.
class WorldUIBindTransform : public WorldUI {
public:
    static void Describe(Engine::Fields<WorldUIBindTransform>& fields);

    Handle<SceneObject> followTransform() const { return m_FollowObject; }
    void SetFollowTransform(Handle<SceneObject> object);

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return m_FollowObject && IsWorldPositionInView(m_FollowObject->GetPosition()); }

private:
    Handle<SceneObject> m_FollowObject;
};

}  // namespace Pellam
