#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"

namespace Pellam {

// Look-ups below an object by a path such as "Frame/Icon". A missing object is logged as an error and gives null; one
// that merely lacks the component gives null quietly, and so does a null parent.
class UIFinder {
public:
    static Handle<SceneObject> FindTransform(Handle<SceneObject> parent, std::string_view name) {
        return FindOrLog(parent, name, "Error Not Find Obj:");
    }

    template <class T>
    static Handle<T> Find(Handle<SceneObject> parent, std::string_view name) {
        const Handle<SceneObject> node = FindOrLog(parent, name, "Error Not Find Compoment:");
        return node ? node->GetComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> FindInChild(Handle<SceneObject> parent, std::string_view childName, std::string_view nodeName) {
        return Find<T>(FindTransform(parent, childName), nodeName);
    }

    // The first T on that child or below it.
    template <class T>
    static Handle<T> FindInChildChildren(Handle<SceneObject> parent, std::string_view childName,
                                         bool includeInactive = false) {
        const Handle<SceneObject> child = FindTransform(parent, childName);
        if (child)
            return child->GetComponentInChildren<T>(includeInactive ? Engine::Inactive::Include
                                                                    : Engine::Inactive::Skip);
        LogMissing("Error Not Find:", childName);
        return nullptr;
    }

private:
    static Handle<SceneObject> FindOrLog(Handle<SceneObject> parent, std::string_view name, std::string_view error);
    static void LogMissing(std::string_view error, std::string_view name);
};

// Each reaches the object and everything below it, active or not.
namespace UITools {

void SetCanvasState(Handle<SceneObject> root, bool state);
// A canvas whose raycaster is off ignores touches.
void SetGraphicRaycasterState(Handle<SceneObject> root, bool state);
void SetGameObjectLayer(Handle<SceneObject> root, int layer);

}  // namespace UITools

// One of the framework's small helpers, kept here because it needs the UI's root.
namespace CustomExtensions {

// Turns the screen, and the UI's reference size with it.
void SetGameOrientatio(bool isPortrait);

}  // namespace CustomExtensions
}  // namespace Pellam
