#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

// One report about the finger. Positions are screen pixels from the bottom left.
struct Gesture {
    Vector2 position{0};
    Vector2 startPosition{0};
    Vector2 delta{0};
    float seconds = 0;  // Real time since the touch started.
    // The touch started on UI that takes the pointer, even if pressing it has removed that UI since.
    bool startedOverUI = false;
    // The object of the nearest collider under the start of the touch, through the first camera that finds one.
    Handle<SceneObject> picked;

    // Whether such UI lies under the finger now.
    bool IsOverUI() const;
};

// Touches anywhere on the screen, on the UI or not, for code that steers the world. They are reported in the input
// phase, before the UI's own pointer events, so a listener sees the screen as the player did.
namespace Gestures {

Base::Signal<const Gesture&>& TouchStarted();
// In every frame in which the finger is down, the first included.
Base::Signal<const Gesture&>& TouchHeld();
Base::Signal<const Gesture&>& TouchEnded();

// Adds a camera to pick through, once, for as long as it exists. Without any, the main camera serves.
void AddCamera(Handle<Camera> camera);

}  // namespace Gestures

void RegisterGestures();

}  // namespace Engine
