#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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
    if (m_GatheredVersion == Object().GetStructureVersion()) return m_Entries;
    m_GatheredVersion = Object().GetStructureVersion();
    std::swap(m_Entries, m_LastEntries);
    std::swap(m_Parts, m_LastParts);
    m_Entries.clear();
    m_Parts.clear();
    m_NextLastPart = 0;
    Gather(Object());
    return m_Entries;
}

const std::vector<Canvas::Entry>& Canvas::GetLayouts() {
    const std::uint32_t version = Object().GetStructureVersion();
    if (m_LayoutsVersion == version) return m_Layouts;
    m_Layouts.clear();
    for (const Entry& entry : GetEntries()) {
        if (entry.GetLayout()) {
            m_Layouts.push_back(entry);
        } else if (Canvas* inner = entry.GetCanvas()) {
            // The structure version of this canvas's object covers those of the canvases inside it.
            const std::vector<Entry>& innerLayouts = inner->GetLayouts();
            m_Layouts.insert(m_Layouts.end(), innerLayouts.begin(), innerLayouts.end());
        }
    }
    m_LayoutsVersion = version;
    return m_Layouts;
}

namespace {

// What a class of component is to a canvas. Floating numbers make their canvas gather again in most frames, and a
// cast that fails walks a class's whole ancestry, so each class is cast once.
enum Kind : std::uint8_t { kModifier = 1, kRect = 2, kHandler = 4, kGraphic = 8, kLayout = 16 };

std::uint8_t KindOf(Component& component) {
    static std::unordered_map<const ComponentClass*, std::uint8_t> kinds;
    const auto [found, added] = kinds.try_emplace(&component.GetClass());
    if (added) {
        std::uint8_t& kind = found->second;
        if (dynamic_cast<Modifier*>(&component)) kind |= kModifier;
        if (dynamic_cast<UIRect*>(&component)) kind |= kRect;
        if (dynamic_cast<PointerHandler*>(&component)) kind |= kHandler;
        if (dynamic_cast<Graphic*>(&component)) kind |= kGraphic;
        if (dynamic_cast<Layout*>(&component)) kind |= kLayout;
    }
    return found->second;
}

}  // namespace

void Canvas::AddEntry(Entry::Kind kind, void* target, const Component& component) {
    m_Entries.push_back({.kind = kind, .target = target, .life = component.GetLife()});
}

void Canvas::Gather(const SceneObject& object) {
    if (Canvas* inner = FindExact<Canvas>(object); inner && inner != this) {
        if (inner->IsEnabled()) AddEntry(Entry::Kind::Canvas, inner, *inner);
        return;
    }

    // Modifiers go first, since they apply to the rest of their own object too.
    const std::size_t firstModifier = m_Entries.size();
    for (const auto& owned : object.Components()) {
        if (owned->IsEnabled() && owned->GetLife().IsAlive() && (KindOf(*owned) & kModifier))
            AddEntry(Entry::Kind::Modifier, static_cast<Modifier*>(owned.get()), *owned);
    }
    const std::size_t endOfModifiers = m_Entries.size();

    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (!component.IsEnabled() || !component.GetLife().IsAlive()) continue;
        const std::uint8_t kind = KindOf(component);
        if (kind & kRect) {
            AddEntry(Entry::Kind::Rect, static_cast<UIRect*>(&component), component);
            continue;
        }
        if (kind & kHandler) AddEntry(Entry::Kind::Handler, &component, component);
        if (kind & kGraphic) AddEntry(Entry::Kind::Graphic, static_cast<Graphic*>(&component), component);
        if (kind & kLayout) {
            Layout* layout = dynamic_cast<Layout*>(&component);
            if (!layout->IsIdle()) AddEntry(Entry::Kind::Layout, layout, component);
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (&object == &Object()) {
            GatherChild(*child);
        } else {
            Gather(*child);
        }
    }
    for (std::size_t i = firstModifier; i < endOfModifiers; ++i)
        m_Entries[i].end = static_cast<std::uint32_t>(m_Entries.size());
}

// Children mostly keep their order, and one that has gone leaves the rest behind it, so the search goes on from
// the last one found.
void Canvas::GatherChild(const SceneObject& child) {
    const Part wanted{child.GetLife(), child.GetStructureVersion()};
    const auto isWanted = [&wanted](const Part& part) {
        return part.object == wanted.object && part.version == wanted.version;
    };
    const auto last =
        std::find_if(m_LastParts.begin() + static_cast<std::ptrdiff_t>(m_NextLastPart), m_LastParts.end(), isWanted);
    Part& part = m_Parts.emplace_back(wanted);
    part.begin = m_Entries.size();
    if (last == m_LastParts.end()) {
        Gather(child);
    } else {
        m_NextLastPart = static_cast<std::size_t>(last - m_LastParts.begin()) + 1;
        const auto shift = static_cast<std::ptrdiff_t>(part.begin) - static_cast<std::ptrdiff_t>(last->begin);
        for (std::size_t i = last->begin; i < last->end; ++i) {
            Entry& entry = m_Entries.emplace_back(m_LastEntries[i]);
            // Only a modifier's entry has an end, and it always lies beyond the entry itself.
            if (entry.end != 0) entry.end = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(entry.end) + shift);
        }
    }
    part.end = m_Entries.size();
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
