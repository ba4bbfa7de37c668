#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "pellam/Common.h"

namespace Engine {
class Animator;
class Camera;
class ClipPlayer;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Pellam::CustomExtensions {

// "RRGGBB", and then "AA" when `alpha` is set; a "#" may come first. Throws std::invalid_argument.
Color HexToColor(std::string_view hex, bool alpha = false);

// A square copy of the picture's bottom left corner.
std::shared_ptr<Engine::Texture> toTexture2D(const std::shared_ptr<Engine::RenderTexture>& rTex, int size);

// Freezes the pose at that part of the clip, until the speed is set again.
void SampleAnim(Handle<Engine::Animator> animator, std::string_view stateName, float normalizedTime);
void SampleAnim(Handle<Engine::ClipPlayer> anim, std::string_view stateName, float normalizedTime);
void PlayAnim(Handle<Engine::ClipPlayer> anim, std::string_view stateName);
// Adds an event to the end of the clip, for everyone who plays it. Despite its name it starts nothing.
void AddAnimationEventAndPlay(Handle<Engine::ClipPlayer> anim, std::string_view clipName, std::string evnetFunction);

// Of the object's own renderer; zero without one.
Vector3 GetMeshSize(Handle<SceneObject> objRoot);
// The mean of the centres of the renderers at and below the object; zero without any.
Vector3 GetMeshCenter(Handle<SceneObject> objRoot);

// These put `uiTarget` over what the scene's camera shows there, in the plane of its parent.
void ScreenPosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScreen,
                               Handle<SceneObject> uiTarget);
void ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScene,
                              Handle<SceneObject> uiTarget);
// The way back, with z set to 0.
Vector3 UIPosToScenePos(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 uiPos);

}  // namespace Pellam::CustomExtensions
