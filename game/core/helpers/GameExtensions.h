#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/Common.h"
#include "game/enums/Define.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

// Small operations that the whole game world shares.
namespace Torvane::Game::GameExtensions {

// Whether an event's first, or its second, argument is that entity's id.
bool IsSameEntity(int eId, const Args& args);
bool IsSameTargetEntity(int eId, const Args& args);

// These take moments as the record writes them, and throw std::invalid_argument for any other text.
// The first minus the second, in whole seconds.
int GetSecondsPass(std::string_view oldData, std::string_view newData);
// Whole days between that moment and last midnight, either way.
int GetDaysPass(std::string_view data);

// These two draw from the engine's generator, so they leave RandomHelper's sequence alone.
// Throws std::out_of_range for an empty list.
template <class T>
T RandomValue(const std::vector<T>& values) {
    return values.at(Engine::Random::Shared().Range(0, static_cast<int>(values.size())));
}
// That many of the values, or all of them, none twice.
template <class T>
std::vector<T> RandomValues(std::vector<T> values, int count) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !values.empty()) {
        const auto pick = values.begin() + Engine::Random::Shared().Range(0, static_cast<int>(values.size()));
        drawn.push_back(std::move(*pick));
        values.erase(pick);
    }
    return drawn;
}
// An index, drawn from RandomHelper. Fewer than two weights give `maxIndex`, and no weight at all gives -1.
int RandomByWeight(const std::vector<int>& weights, int maxIndex);

// Of the animator's bool parameters that are named after the states, sets this state's and clears the others.
void ChangeRoleAnimatorState(Handle<Engine::Animator> animator, Define::RoleAnimState name, float speed = 1);
void ChangeWeaponAnimatorState(Handle<Engine::Animator> animator, Define::WeaponAnimState name, float speed = 1);

// An object of that name at any depth. An object's own children are tried before those further down.
Handle<SceneObject> FindAllChild(Handle<SceneObject> trans, std::string_view goName);
// The Euler angles that turn the object's y axis toward the point, in the plane of the screen.
Vector3 LookAt2D(Handle<SceneObject> from, Vector3 to);
// Puts a UI object over a point of the scene, and then shifts it in its parent's space.
void ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScene,
                              Handle<SceneObject> uiTarget, Vector3 offset = Vector3(0));
// In degrees, from `a` to `b` about the axis `n`.
float AngleSigned(Vector3 a, Vector3 b, Vector3 n);

std::string GetMaskImg(std::string_view name);
// Numerator and denominator in lowest terms: 0.25 gives "1" and "4".
std::array<std::string, 2> dicimalToFraction(float inNum);
// Offers the game's store page to the phone's share sheet.
void ShareGame();

}  // namespace Torvane::Game::GameExtensions
