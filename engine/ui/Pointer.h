#pragma once

#include <vector>

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Positions are screen pixels from the bottom left. A synthetic event has all of it zero.
struct PointerEvent {
    Vector2 position{0};
    Vector2 delta{0};
    Vector2 pressPosition{0};
    Handle<SceneObject> hit;  // The topmost object under the pointer when it went down.
};

// A component takes pointer events by also deriving from these. An event goes to the enabled handlers of one object:
// the nearest, from the one that was hit upward, that has a handler of that kind. The rectangle of an object
// with a handler stops the pointer, whether or not anything is drawn in it.
class PointerHandler {
public:
    // While this is false it is passed over, as if disabled.
    virtual bool WantsPointer() const { return true; }
    // How far outside its rectangle it is still hit, in canvas units.
    virtual float GetReach() const { return 0; }

protected:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Comes wherever the pointer is let go, or as soon as another object starts a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    // The pointer went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    // The pointer went down on it, or on something inside it that may yet be clicked instead.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    // In each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// Hands its object's presses and clicks to code that lives elsewhere.
class PointerRelay final : public Component, public PressHandler, public ClickHandler {
public:
    Base::Signal<const PointerEvent&> pressed;
    Base::Signal<const PointerEvent&> released;
    Base::Signal<const PointerEvent&> clicked;

    void OnPointerDown(const PointerEvent& event) override { pressed(event); }
    void OnPointerUp(const PointerEvent& event) override { released(event); }
    void OnPointerClick(const PointerEvent& event) override { clicked(event); }
};

// Lets the pointer reach what the canvas on its object holds, but not what is in the canvases inside that one, which
// need their own. Disabling it makes the canvas ignore the pointer.
class Raycaster final : public Component {
public:
    // This canvas's objects that stop the pointer at a screen position, topmost first. It answers while disabled too.
    std::vector<Handle<SceneObject>> Raycast(Vector2 position) const;
};

namespace Pointer {

// What the enabled raycasters find at a screen position, topmost first.
std::vector<Handle<SceneObject>> RaycastAll(Vector2 position);
bool IsOverUI(Vector2 position);

// These go to the handlers on that very object, if it is active, whatever lies over it.
void SendPress(Handle<SceneObject> object, const PointerEvent& event = {});
void SendRelease(Handle<SceneObject> object, const PointerEvent& event = {});
void SendClick(Handle<SceneObject> object, const PointerEvent& event = {});

// Turns this frame's input into events. The frame loop calls it.
void Dispatch();

}  // namespace Pointer
}  // namespace Engine
