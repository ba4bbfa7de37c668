#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UIRect.h"

namespace Engine {

class Camera;
class Graphic;
class Layout;
class Modifier;

// Draws the graphics below it, in hierarchy order, if its own object's layer is one that the camera sees.
//
// The topmost canvas of a hierarchy decides the space. On the screen it sizes, places and scales its object so as to
// fill its camera's view, with the reference size matched to the screen; without a camera it is drawn over
// everything, and world units are pixels. In the world it is as large as its UIRect and stays where it is put.
// A canvas inside another is drawn in its turn, unless it has an order of its own.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };

    static void Describe(Fields<Canvas>& fields);

    // The nearest canvas at or above the object, active or not.
    static Handle<Canvas> Of(const SceneObject& object);
    // The active topmost canvases, in the order they became active.
    static std::vector<Handle<Canvas>> GetRoots();

    Handle<Canvas> GetRoot() const;
    bool IsRoot() const { return GetRoot() == this; }

    // These are the topmost canvas's. One in the world that names no camera takes input through the main camera.
    Space GetSpace() const { return GetRoot()->m_Space; }
    Handle<Camera> GetCamera() const;
    void SetCamera(Handle<Camera> camera);
    Vector2 GetReferenceSize() const { return GetRoot()->m_ReferenceSize; }
    void SetReferenceSize(Vector2 size) { GetRoot()->m_ReferenceSize = size; }
    // 0 matches the reference width to the screen's, 1 the height.
    float GetMatch() const { return GetRoot()->m_Match; }
    void SetMatch(float match);
    // Screen pixels to a canvas unit. In the world it is an estimate, which only decides how fine the text is.
    float GetScaleFactor() const;

    // Orders are shared with renderers and particles. Both may be set at any time, also while inactive.
    bool HasOwnOrder() const { return m_OwnOrder; }
    void SetOwnOrder(bool own) { m_OwnOrder = own; }
    // The order it is drawn at, which is that of the canvas above unless it has its own.
    int GetSortingOrder() const;
    void SetSortingOrder(int order) { m_Order = order; }

    // Screen positions are pixels from the bottom left.
    Vector2 WorldToScreen(Vector3 point) const;
    // Where a screen position falls on the plane of an object, in the object's own space. Nothing when it misses
    // the plane, or the object is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 position) const;

    // The active UI components below it in hierarchy order, one to an entry, down to and including the canvases
    // inside it, but for idle layouts. The list is gathered again whenever the structure below changes, and a child of
    // the canvas's own object whose branch is as it was gives the entries it gave last time.
    struct Entry {
        enum class Kind : std::uint8_t { Rect, Modifier, Handler, Graphic, Layout, Canvas };

        std::uint32_t end = 0;  // Of a modifier: the first entry that is outside its branch.
        Kind kind = Kind::Rect;
        void* target = nullptr;  // The component as the class its kind names.
        Base::Life life;

        // Null unless the entry is of that kind and its component is still there. Good for the running call only.
        UIRect* GetRect() const { return static_cast<UIRect*>(Get(Kind::Rect)); }
        Modifier* GetModifier() const { return static_cast<Modifier*>(Get(Kind::Modifier)); }
        Component* GetHandler() const { return static_cast<Component*>(Get(Kind::Handler)); }
        Graphic* GetGraphic() const { return static_cast<Graphic*>(Get(Kind::Graphic)); }
        Layout* GetLayout() const { return static_cast<Layout*>(Get(Kind::Layout)); }
        Canvas* GetCanvas() const { return static_cast<Canvas*>(Get(Kind::Canvas)); }

    private:
        void* Get(Kind wanted) const { return kind == wanted && life.IsAlive() ? target : nullptr; }
    };
    const std::vector<Entry>& GetEntries();
    // The entries of the layouts, below it and in the canvases inside it, in hierarchy order. Gathered again
    // whenever the structure below changes.
    const std::vector<Entry>& GetLayouts();

    // Fits a topmost canvas to the screen and its camera. It happens by itself in every frame.
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
    // What a child of the canvas's own object gave at the last gathering: its entries lie from `begin` to `end`.
    struct Part {
        Base::Life object;
        std::uint32_t version = 0;
        std::size_t begin = 0, end = 0;
    };

    void AddEntry(Entry::Kind kind, void* target, const Component& component);
    void Gather(const SceneObject& object);
    void GatherChild(const SceneObject& child);
    Handle<Canvas> GetOuter() const;

    Space m_Space = Space::Screen;
    Handle<Camera> m_Camera;
    float m_Distance = 10;
    Vector2 m_ReferenceSize{750, 1334};
    float m_Match = 0;
    float m_Sharpness = 1;
    bool m_OwnOrder = false;
    int m_Order = 0;

    std::vector<Entry> m_Entries;
    std::uint32_t m_GatheredVersion = 0;
    std::vector<Entry> m_Layouts;
    std::uint32_t m_LayoutsVersion = 0;
    std::vector<Part> m_Parts;
    // While gathering: the last list and its parts, and how far through those the children have come.
    std::vector<Entry> m_LastEntries;
    std::vector<Part> m_LastParts;
    std::size_t m_NextLastPart = 0;
};

constexpr auto EnumNames(Canvas::Space) {
    return std::to_array<EnumName<Canvas::Space>>({{"screen", Canvas::Space::Screen}, {"world", Canvas::Space::World}});
}

// The upright box around a UI object's rectangle on the screen. Nothing when it is under no canvas.
std::optional<Rect> GetScreenRect(const SceneObject& object);
// Whether the object is active, under a canvas that a camera draws, not faded or scaled to nothing, and at least
// partly on the screen and inside its masks.
bool IsShownOnScreen(const SceneObject& object);

}  // namespace Engine
