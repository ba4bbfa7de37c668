#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/ui/PanelTypes.h"

namespace Engine {
class Raycaster;
}

namespace Pellam {

// Notices a tap whose press and release both miss its "white" objects: its own object and any that are added, with
// everything below them. Only graphics that take the pointer count. Without a raycaster it notices nothing.
class TipsBehaviour : public Engine::Component {
public:
    // These ignore null, and what is listed already.
    void AddGraphicRaycaster(std::span<const Handle<Engine::Raycaster>> raycasters);
    void AddGraphicRaycaster(Handle<Engine::Raycaster> raycaster);
    // `findRaycaster` also adds the nearest raycaster at or above the object.
    void AddWhiteObject(Handle<SceneObject> object, bool findRaycaster = true);

    bool CheckIsTouchInEmptyObject();
    bool IsHitWhiteObject(std::span<const Handle<SceneObject>> results);
    bool IsHitWhiteObject(Handle<SceneObject> object);

protected:
    virtual void OnClickEmptyArea() {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Handle<Engine::Raycaster>> m_GraphicRayCasterList;
    std::vector<Handle<SceneObject>> m_WhiteObjectList;
    bool m_HasDown = false;
};

// Closes its panel on a tap beside it, but not on the tap that opened it or changed the stack.
class TipsPanel : public TipsBehaviour {
public:
    static void Describe(Engine::Fields<TipsPanel>& fields);

    // Runs instead of the closing; null brings that back.
    void SetOnClickEmptyListener(Run<> callback) { m_Listener = std::move(callback); }

protected:
    void OnClickEmptyArea() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPanelUpdate(const PanelUpdateEvent& event);
    void OnParentPanelEvent(int key, const Args& args);

    Handle<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    bool m_UseAnimHide = false;
    Run<> m_Listener;
    long long m_PanelEventFrame = -1;
    Subscriptions m_Events;
};

}  // namespace Pellam
