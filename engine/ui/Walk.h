#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Modifiers.h"

// What drawing and raycasting share, inside the UI.
namespace Engine {

// A graphic or a pointer handler, with all that its place in the hierarchy decides. Good until the scene changes.
struct UIItem {
    Component* component;
    Graphic* graphic;  // Null for a handler.
    Canvas* canvas;    // The nearest.
    int order;
    Inherited inherited;
};

// Those under a topmost canvas, from back to front.
std::vector<UIItem> CollectItems(Canvas& root);

// For the final classes that are asked for in every frame; it spares a dynamic cast for each component.
template <class T>
T* FindExact(const SceneObject& object) {
    const ComponentClass* wanted = &ComponentClass::Of<T>();
    for (const auto& component : object.Components()) {
        if (&component->GetClass() == wanted) return static_cast<T*>(component.get());
    }
    return nullptr;
}

// The upright box around a rectangle of the object's space.
Rect ProjectToScreen(const Canvas& root, const SceneObject& object, const Rect& rect);

}  // namespace Engine
