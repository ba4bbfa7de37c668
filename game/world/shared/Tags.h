#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

// The tags by which the queries of the idle battle and the shooting battle tell colliders apart.
namespace Torvane::Game::Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemyHead = "EnemyHead";
inline constexpr std::string_view kEnemyWeakness = "EnemyWeakness";
inline constexpr std::string_view kEnemyBody = "EnemyBody";
inline constexpr std::string_view kEnemyAtk = "EnemyAtk";

// A hit there is a head shot.
inline bool IsVital(const Engine::SceneObject& object) {
    return object.HasTag(kEnemyHead) || object.HasTag(kEnemyWeakness);
}

// It takes the player's shots, and has an EnemyCol.
inline bool IsEnemyPart(const Engine::SceneObject& object) {
    return IsVital(object) || object.HasTag(kEnemyBody) || object.HasTag(kEnemyAtk);
}

}  // namespace Torvane::Game::Tags
