#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Walk.h"

namespace Engine {
namespace {

std::vector<Handle<Canvas>> g_Active;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Optional("space", &Canvas::m_Space);
    fields.Optional("camera", &Canvas::m_Camera);
    fields.Optional("distance", &Canvas::m_Distance);
    fields.Optional("reference", &Canvas::m_ReferenceSize);
    fields.Optional("match", &Canvas::m_Match);
    fields.Optional("sharpness", &Canvas::m_Sharpness);
    fields.Optional("ownOrder", &Canvas::m_OwnOrder);
    fields.Optional("order", &Canvas::m_Order);
}

Handle<Canvas> Canvas::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = FindExact<Canvas>(*at)) return canvas;
    }
    return {};
}

std::vector<Handle<Canvas>> Canvas::GetRoots() {
    std::vector<Handle<Canvas>> roots = g_Active;
    std::erase_if(roots, [](const Handle<Canvas>& canvas) { return !canvas || canvas->GetOuter(); });
    return roots;
}

Handle<Canvas> Canvas::GetOuter() const { return Object().Parent() ? Of(*Object().Parent()) : nullptr; }

Handle<Canvas> Canvas::GetRoot() const {
    const Handle<Canvas> outer = GetOuter();
    return outer ? outer->GetRoot() : Of(Object());
}

Handle<Camera> Canvas::GetCamera() const {
    const Canvas& root = *GetRoot();
    return root.m_Camera || root.m_Space == Space::Screen ? root.m_Camera : Camera::GetMain();
}

void Canvas::SetCamera(Handle<Camera> camera) {
    GetRoot()->m_Camera = camera;
    GetRoot()->FitToScreen();
}

void Canvas::SetMatch(float match) {
    GetRoot()->m_Match = Clamp01(match);
    GetRoot()->FitToScreen();
}

float Canvas::GetScaleFactor() const {
    const Canvas& root = *GetRoot();
    const Vector2 ratio = glm::max(Screen::GetSize(), 1.f) / root.m_ReferenceSize;
    if (root.m_Space == Space::World) return ratio.x * root.m_Sharpness;
    return ratio.x * std::pow(ratio.y / ratio.x, root.m_Match);
}

int Canvas::GetSortingOrder() const {
    const Handle<Canvas> outer = m_OwnOrder ? nullptr : GetOuter();
    return outer ? outer->GetSortingOrder() : m_Order;
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    const Handle<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vector2> Canvas::ScreenToLocal(const SceneObject& object, Vector2 position) const {
    const Handle<Camera> camera = GetCamera();
    const Ray ray = camera ? camera->ScreenToRay(position) : Ray{{position, -1}};

    // Solves origin + x * right + y * up = ray.origin + distance * ray.direction, which needs no scale along z.
    const Matrix4& toWorld = object.GetWorldMatrix();
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    const Vector3 solution = glm::inverse(axes) * (ray.origin - Vector3(toWorld[3]));
    if (solution.z < 0 && GetSpace() == Space::World) return std::nullopt;
    return Vector2(solution);
}

const std::vector<Canvas::Entry>& Canvas::GetEntries() {
    if (m_GatheredVersion != Object().GetStructureVersion()) {
        m_GatheredVersion = Object().GetStructureVersion();
        m_Entries.clear();
        Gather(Object());
    }
    return m_Entries;
}

namespace {

// Handle::As, but remembering which classes aren't a T. Floating numbers make their canvas gather again in most
// frames, and a cast that fails walks a class's whole ancestry.
template <class T>
Handle<T> Cast(Component& component) {
    static std::vector<const ComponentClass*> others;
    if (!component.GetLife().IsAlive() || std::ranges::find(others, &component.GetClass()) != others.end()) return {};
    const Handle<T> result = Handle(&component).template As<T>();
    if (!result) others.push_back(&component.GetClass());
    return result;
}

}  // namespace

void Canvas::Gather(const SceneObject& object) {
    if (Canvas* inner = FindExact<Canvas>(object); inner && inner != this) {
        if (inner->IsEnabled()) m_Entries.push_back({.canvas = inner});
        return;
    }

    // Modifiers go first, since they apply to the rest of their own object too.
    const std::size_t firstModifier = m_Entries.size();
    for (const auto& owned : object.Components()) {
        if (!owned->IsEnabled()) continue;
        if (const auto modifier = Cast<Modifier>(*owned)) m_Entries.push_back({.modifier = modifier});
    }
    const std::size_t endOfModifiers = m_Entries.size();

    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (!component.IsEnabled()) continue;
        if (const auto rect = Cast<UIRect>(component)) {
            m_Entries.push_back({.rect = rect});
            continue;
        }
        if (Cast<PointerHandler>(component)) m_Entries.push_back({.handler = &component});
        if (const auto graphic = Cast<Graphic>(component)) m_Entries.push_back({.graphic = graphic});
        if (const auto layout = Cast<Layout>(component)) m_Entries.push_back({.layout = layout});
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Gather(*child);
    }
    for (std::size_t i = firstModifier; i < endOfModifiers; ++i) m_Entries[i].end = m_Entries.size();
}

void Canvas::FitToScreen() {
    if (m_Space != Space::Screen || GetOuter()) return;
    const Vector2 size = glm::max(Screen::GetSize(), 1.f) / GetScaleFactor();
    const Handle<UIRect> rect = UIRect::Ensure(GetObject());
    if (rect->GetSize() != size) rect->SetSize(size);

    Vector3 position(Screen::GetSize() * rect->GetPivot(), 0);
    Quaternion rotation = kNoRotation;
    float scale = GetScaleFactor();
    if (m_Camera) {
        const float halfHeight = m_Camera->IsOrthographic()
                                     ? m_Camera->GetOrthographicSize()
                                     : m_Distance * std::tan(glm::radians(m_Camera->GetFieldOfView() / 2));
        position = m_Camera->ViewportToWorld({rect->GetPivot(), m_Distance});
        rotation = m_Camera->Object().GetRotation();
        scale = 2 * halfHeight / size.y;
    }

    // Setting an unchanged placement would still make every object below work out its matrix again.
    constexpr float kTolerance = 1e-5f;
    SceneObject& object = Object();
    const Vector3 localScale = scale / (object.Parent() ? object.Parent()->GetWorldScale() : Vector3(1));
    if (glm::distance(object.GetPosition(), position) > kTolerance) object.SetPosition(position);
    if (std::abs(glm::dot(object.GetRotation(), rotation)) < 1 - kTolerance) object.SetRotation(rotation);
    if (object.GetLocalScale() != localScale) object.SetLocalScale(localScale);
}

void Canvas::OnEnable() {
    g_Active.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(g_Active, Handle(this)); }

std::optional<Rect> GetScreenRect(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::Of(object);
    if (!canvas) return std::nullopt;
    return ProjectToScreen(*canvas->GetRoot(), object, UIRect::Of(object));
}

bool IsShownOnScreen(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::Of(object);
    if (!object.IsActiveInHierarchy() || !canvas || !canvas->IsEnabled() || !canvas->GetRoot()->IsEnabled())
        return false;
    if (const Handle<Camera> camera = canvas->GetCamera()) {
        if (!camera->IsActiveAndEnabled() || !camera->Sees(canvas->Object().GetLayer())) return false;
        if (camera->WorldToScreen(object.GetPosition()).z < 0) return false;
    }
    const Inherited inherited = Modifier::Collect(object);
    const Vector3 scale = object.GetWorldScale();
    const Rect rect = *GetScreenRect(object);
    return inherited.tint.a > 0 && scale.x != 0 && scale.y != 0 &&
           rect.Overlaps(Rect::FromCorners({}, Screen::GetSize())) &&
           (!inherited.clip || rect.Overlaps(*inherited.clip));
}

}  // namespace Engine
