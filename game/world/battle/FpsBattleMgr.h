#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/scenes/IGameModule.h"
#include "game/events/Events.h"

namespace Engine {
struct Gesture;
}

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class FpsPlayerBase;
class FriendBase;
class TDLevel;

// Runs one shooting battle. It places the player and the friend, sends waves until enough enemies have died or the
// time is up, and then sends the boss. Whichever of the boss and the player dies first decides the battle; the result
// panels take over from there. It also turns touches into aim and fire. FpsBattleData has its counters.
class FpsBattleMgr final : public Engine::Component, public IGameModule {
public:
    // A drag of this many pixels moves the aim point by one unit.
    static constexpr float kPixelsPerUnit = 100;

    static void Describe(Engine::Fields<FpsBattleMgr>& fields);

    // What the battle loads everything through. Null outside a battle.
    static const std::shared_ptr<ResLoader>& resLoader() { return m_BattleLoader; }

    void Init(Handle<ISceneCtrller> ctrller) override;
    void Tick(float fDeltaTime) override;
    void Clean() override;
    void RegisterEvts() override;
    void UnRegisterEvts() override;

    // Sends a wave, or the boss.
    void CreateEnemyTimes(bool isBoss);

    Handle<SceneObject> playerRoot() const { return m_PlayerRoot; }
    Handle<FpsPlayerBase> player() const { return m_Player; }
    // The player looks along its local position.
    Handle<SceneObject> aimPoint() const { return m_MoveCameraPos; }
    bool isDecided() const { return m_IsGameFinsh; }
    // Whether a battle is being fought and is not yet won or lost.
    static bool IsUnderWay();

private:
    void OnLateUpdate() override;

    void StartBattle();
    void CreateFriend();
    Engine::Routine CreateEnemy(bool isBoss);
    void OnRoleActDied(const RoleDiedEvent& event);
    void Lose();
    void Win();

    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchDown(const Engine::Gesture& gesture);
    void OnTouchUp(const Engine::Gesture& gesture);

    static inline std::shared_ptr<ResLoader> m_BattleLoader;

    Handle<SceneObject> m_EnemyRoot;
    Handle<SceneObject> m_EnemyCreatePosRoot;
    Handle<SceneObject> m_PlayerRoot;
    Handle<SceneObject> m_FriendRoot;
    Handle<SceneObject> m_BossPos;
    std::vector<Handle<SceneObject>> m_LstMapTarget;
    Handle<SceneObject> m_MoveCameraPos;
    float m_CameraMaxZ = 1;
    float m_CameraMaxY = 2;

    Handle<FriendBase> m_Friend;
    Handle<FpsPlayerBase> m_Player;
    std::vector<Vector3> m_LstCreatePoses;
    bool m_IsGameFinsh = false;
    bool m_Holding = false;
    Vector2 m_TouchLastPos{};
    std::shared_ptr<const TDLevel> m_LevelConfig;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
