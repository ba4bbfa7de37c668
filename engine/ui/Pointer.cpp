/*
 * Turns each frame's pointer input into press, click and drag events for objects of the UI.
 * Dispatch drives Begin, Move and End over one shared g_Press, which holds from the press on who
 * receives what. Hits come from RaycastAll, which sorts the items of the root canvases as they are
 * drawn and reads them backwards. FindReceiver then climbs from the hit object to the nearest one
 * with a willing handler.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <tuple>

#include "base/Console.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Walk.h"

namespace Engine {
namespace {

// As a share of the screen's width: a finger that wanders less is still tapping.
constexpr float kDragThreshold = 0.02f;

// The press that is going on.
struct Press {
    PointerEvent event;
    Handle<SceneObject> pressed, clickable, draggable;
    bool dragging = false;
};

Press g_Press;

bool IsHit(const UIItem& item, const Canvas& root, Vector2 position) {
    if (!item.inherited.blocksPointer || (item.inherited.clip && !item.inherited.clip->Contains(position)))
        return false;
    // A graphic answers for itself through TakesPointer and gets no reach; an item without one is
    // asked through the handler side of its component.
    const auto* handler = item.graphic ? nullptr : dynamic_cast<const PointerHandler*>(item.component);
    if (!(handler ? handler->WantsPointer() : item.graphic->TakesPointer())) return false;

    const float reach = handler ? handler->GetReach() : 0;
    const SceneObject& object = item.component->Object();
    const std::optional<Vector2> local = root.ScreenToLocal(object, position);
    // Negative margins grow the rectangle: a reach of 10 makes 100 by 40 count as 120 by 60.
    return local && Margins{-reach, -reach, -reach, -reach}.Shrink(UIRect::Of(object)).Contains(*local);
}

// What lies under the position on those of a root's canvases that pass the test, from back to front.
template <class Test>
std::vector<UIItem> FindHits(Canvas& root, Vector2 position, Test test) {
    std::vector<UIItem> items = CollectItems(root);
    std::erase_if(items, [&](const UIItem& item) { return !test(*item.canvas) || !IsHit(item, root, position); });
    return items;
}

std::vector<Handle<SceneObject>> TopmostFirst(const std::vector<UIItem>& hits) {
    std::vector<Handle<SceneObject>> objects;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        // Several hits in a row on one object count once: A, A, B from the front gives A, B. Only
        // neighbours are compared.
        if (objects.empty() || objects.back() != hit->component->GetObject()) {
            objects.push_back(hit->component->GetObject());
        }
    }
    return objects;
}

template <class Handler>
std::vector<Handle<Handler>> FindHandlers(Handle<SceneObject> object) {
    // A null object has no handlers, so Send may be called for a press that found no receiver.
    if (!object) return {};
    auto handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [](const Handle<Handler>& handler) {
        // The handler interfaces aren't components themselves, so the enabled state is asked of
        // the component that also derives from them.
        return !handler.template As<Component>()->IsActiveAndEnabled() || !handler->WantsPointer();
    });
    return handlers;
}

// Gives null when no object up to the top has a willing handler of this kind.
template <class Handler>
Handle<SceneObject> FindReceiver(Handle<SceneObject> object) {
    while (object && FindHandlers<Handler>(object).empty()) object = object->GetParent();
    return object;
}

template <class Handler>
void Send(Handle<SceneObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // FindHandlers makes a list of its own, so a hook may change the object's components while
    // this loop runs. Each handle is tested again just before its call.
    for (const Handle<Handler>& handler : FindHandlers<Handler>(object)) {
        if (handler) Base::Guarded([&] { (handler.Get()->*hook)(event); });
    }
}

Handle<SceneObject> FindTopmost(Vector2 position) {
    const auto hits = Pointer::RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

void Begin(Vector2 position) {
    const Handle<SceneObject> hit = FindTopmost(position);
    // The three receivers are settled here for the whole press and may differ: with a button
    // inside a scrolling area, the button can get the press and click while the area gets the
    // drag.
    g_Press = {{position, {}, position, hit},
               FindReceiver<PressHandler>(hit),
               FindReceiver<ClickHandler>(hit),
               FindReceiver<DragHandler>(hit)};
    Send(g_Press.draggable, &DragHandler::OnGrab, g_Press.event);
    Pointer::SendPress(g_Press.pressed, g_Press.event);
}

void Move(Vector2 position) {
    Press& press = g_Press;
    press.event.delta = position - press.event.position;
    // Kept up to date even when nothing can be dragged, because End looks for the click's target
    // at this position.
    press.event.position = position;
    if (!press.draggable || press.event.delta == Vector2(0)) return;
    if (!press.dragging) {
        // Measured from where the press began, not from the last frame, so slow movement adds up.
        // On a screen 1000 pixels wide a drag starts at 20.
        if (glm::distance(position, press.event.pressPosition) < kDragThreshold * Screen::GetSize().x) return;
        press.dragging = true;
        press.clickable = nullptr;
        // The pressed object is released now, as the drag takes over. Leaving null behind keeps
        // End from releasing it a second time. An object that drags itself stays pressed until
        // End.
        if (press.pressed != press.draggable) Pointer::SendRelease(std::exchange(press.pressed, nullptr), press.event);
        Send(press.draggable, &DragHandler::OnBeginDrag, press.event);
    }
    Send(press.draggable, &DragHandler::OnDrag, press.event);
}

void End() {
    // Cleared before any hook runs; the local copy keeps alive the event that the hooks get by
    // reference.
    const Press press = std::exchange(g_Press, {});
    // Decided before the release is sent, so that what OnPointerUp changes on the screen can't
    // alter the outcome.
    const bool click =
        press.clickable && press.clickable == FindReceiver<ClickHandler>(FindTopmost(press.event.position));
    Pointer::SendRelease(press.pressed, press.event);
    if (click) Pointer::SendClick(press.clickable, press.event);
    if (press.dragging) Send(press.draggable, &DragHandler::OnEndDrag, press.event);
}

}  // namespace

std::vector<Handle<SceneObject>> Raycaster::Raycast(Vector2 position) const {
    const Handle<Canvas> own = Canvas::Of(Object());
    if (!own || !own->IsActiveAndEnabled()) return {};
    return TopmostFirst(FindHits(*own->GetRoot(), position, [&](const Canvas& canvas) { return own == &canvas; }));
}

std::vector<Handle<SceneObject>> Pointer::RaycastAll(Vector2 position) {
    std::vector<UIItem> hits;
    for (const Handle<Canvas>& root : Canvas::GetRoots()) {
        const auto found = FindHits(*root, position, [](const Canvas& canvas) {
            const Raycaster* raycaster = FindExact<Raycaster>(canvas.Object());
            return raycaster && raycaster->IsEnabled();
        });
        hits.insert(hits.end(), found.begin(), found.end());
    }
    // As they are drawn: by camera, the overlay last, then by order, then from far to near.
    std::ranges::stable_sort(hits, {}, [](const UIItem& hit) {
        const Handle<Camera> camera = hit.canvas->GetCamera();
        // False sorts before true, so canvases without a camera come last and are hit first.
        if (!camera) return std::tuple(true, 0.f, hit.order, 0.f);
        const Vector3 away = hit.canvas->GetRoot()->Object().GetPosition() - camera->Object().GetPosition();
        // The distance is negated to put far before near: depths of 10 and 5 become -10 and -5,
        // and the nearer canvas ends up in front.
        return std::tuple(false, static_cast<float>(camera->GetOrder()), hit.order,
                          -glm::dot(away, camera->Object().GetForward()));
    });
    return TopmostFirst(hits);
}

bool Pointer::IsOverUI(Vector2 position) { return !RaycastAll(position).empty(); }

void Pointer::SendPress(Handle<SceneObject> object, const PointerEvent& event) {
    Send(object, &PressHandler::OnPointerDown, event);
}

void Pointer::SendRelease(Handle<SceneObject> object, const PointerEvent& event) {
    Send(object, &PressHandler::OnPointerUp, event);
}

void Pointer::SendClick(Handle<SceneObject> object, const PointerEvent& event) {
    Send(object, &ClickHandler::OnPointerClick, event);
}

void Pointer::Dispatch() {
    // A press and a release in the same frame run Begin and then End. In a later frame of release,
    // Move comes first, so End sees the final position.
    if (Input::WasPointerPressed()) {
        Begin(Input::GetPointerPosition());
    } else if (Input::IsPointerDown() || Input::WasPointerReleased()) {
        Move(Input::GetPointerPosition());
    }
    if (Input::WasPointerReleased()) End();
}

}  // namespace Engine
