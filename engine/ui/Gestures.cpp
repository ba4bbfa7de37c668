#include "engine/ui/Gestures.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace Engine {
namespace {

struct State {
    Base::Signal<const Gesture&> started, held, ended;
    std::vector<Handle<Camera>> cameras;
    Gesture gesture;
};

State g_State;

Handle<SceneObject> Pick(Vector2 position) {
    std::erase_if(g_State.cameras, [](const Handle<Camera>& camera) { return !camera; });
    for (const Handle<Camera>& camera : g_State.cameras.empty() ? std::vector{Camera::GetMain()} : g_State.cameras) {
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        const Ray ray = camera->ScreenToRay(position);
        if (const auto hit = Physics::CastRay(ray.origin, ray.direction)) return hit->object;
    }
    return {};
}

void Report() {
    Gesture& gesture = g_State.gesture;
    const auto send = [&](const Base::Signal<const Gesture&>& signal) { Base::Guarded([&] { signal(gesture); }); };
    gesture.position = Input::GetPointerPosition();
    gesture.delta = Input::GetPointerDelta();
    gesture.seconds += Time::UnscaledDelta();
    if (Input::WasPointerPressed()) {
        gesture = {.position = gesture.position,
                   .startPosition = gesture.position,
                   .startedOverUI = gesture.IsOverUI(),
                   .picked = Pick(gesture.position)};
        send(g_State.started);
    }
    if (Input::IsPointerDown()) send(g_State.held);
    if (Input::WasPointerReleased()) send(g_State.ended);
}

}  // namespace

bool Gesture::IsOverUI() const { return Pointer::IsOverUI(position); }

Base::Signal<const Gesture&>& Gestures::TouchStarted() { return g_State.started; }

Base::Signal<const Gesture&>& Gestures::TouchHeld() { return g_State.held; }

Base::Signal<const Gesture&>& Gestures::TouchEnded() { return g_State.ended; }

void Gestures::AddCamera(Handle<Camera> camera) {
    if (std::ranges::find(g_State.cameras, camera) == g_State.cameras.end()) g_State.cameras.push_back(camera);
}

void RegisterGestures() {
    App::AddSystem(Phase::Input, Report);
    App::AtShutdown([] { g_State = {}; });
}

}  // namespace Engine
