#pragma once

#include "pellam/Common.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

// How a pool of scene objects hides its idle ones.
class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;

    virtual void ProcessContainer(Handle<SceneObject> container) = 0;
    virtual void OnAllocate(Handle<SceneObject> result) = 0;
    virtual void OnRecycle(Handle<SceneObject> result) = 0;
};

// Idle objects lie in an inactive container.
class DefaultPoolStrategy final : public TSingleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Handle<SceneObject> container) override;
    void OnAllocate(Handle<SceneObject> /*result*/) override {}
    void OnRecycle(Handle<SceneObject> /*result*/) override {}
};

// Idle objects stay active, on a layer that the UI camera doesn't draw.
class UIPoolStrategy final : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Handle<SceneObject> container) override { OnRecycle(container); }
    void OnAllocate(Handle<SceneObject> result) override;
    void OnRecycle(Handle<SceneObject> result) override;
};

}  // namespace Pellam
