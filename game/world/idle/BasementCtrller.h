#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class BasementData;
class BasementModel;
class BasementRole;
class BasementView;

// One factory. Once unlocked it sends a stream of workers along its path, and each that gets to the end becomes a
// soldier of the idle battle. Taps and the double-speed boost fill its turbo, which makes them build faster.
class BasementCtrller final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BasementCtrller>& fields);

    void Init(int index, std::shared_ptr<ResLoader> loader);
    // Does nothing while the factory is locked.
    void Tick(float fDeltaTime);
    // Adds turbo, unless it is full and hasn't drained yet.
    void OnTouch();

    void CreateRole();
    // Has the next worker made at the end of the next tick, or of the one that is running.
    void CreateRoleWait() { m_WaitCreatRole = true; }
    // Reports the worker as a new soldier. He is destroyed at the end of the tick.
    void DestoryRole(Handle<BasementRole> role);

    void OpenDoor(float time);
    void CloseDoor(float time);
    void ShowEffect();
    void ShowTips();

    const std::shared_ptr<BasementData>& data() const { return m_Data; }
    int index() const { return m_Index; }

private:
    void OnDestroy() override { m_Events.Clear(); }

    void FillDisplays();
    void ShowDisplays(bool shown);
    bool IsAddressed(std::optional<int> factory) const;

    void OnDoubleSpeedBegin(const DoubleSpeedBeginEvent& event);
    void OnUnlcokBasement(const UnlockBasementEvent& event);
    void OnDataValueTableSwitchFinish(const DataValueTableSwitchEvent& event);

    int id = 0;
    Handle<BasementModel> m_Model;
    Handle<SceneObject> m_Canvas;
    Handle<SceneObject> m_TrsMovePos;  // Its children mark the path, and the workers walk in its space.
    Handle<SceneObject> m_ObjClothesRoot;
    Handle<SceneObject> m_ObjWeaponRoot;

    std::shared_ptr<ResLoader> m_Loader;
    std::shared_ptr<BasementData> m_Data;
    Handle<BasementView> m_View;
    bool m_WaitCreatRole = false;
    std::vector<Vector3> m_LstMovePos;
    std::vector<Handle<BasementRole>> m_LstBuildRoles;  // Oldest first.
    std::vector<Handle<BasementRole>> m_LstDeleteRoles;
    int m_Index = 0;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
