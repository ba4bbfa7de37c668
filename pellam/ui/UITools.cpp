/*
 * Looks objects up below a parent, logging a miss, and switches canvases, raycasters and layers
 * for a whole subtree. The templates in the header reach FindOrLog for their path look-ups, so the
 * null check sits in one place. The setters dereference their root directly and need a live
 * object.
 */
#include "pellam/ui/UITools.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "pellam/kernel/Log.h"
#include "pellam/ui/UIMgr.h"
#include "platform/system/Device.h"

namespace Pellam {
namespace {

template <class T>
void SetAllEnabled(Handle<SceneObject> root, bool enabled) {
    for (const Handle<T>& component : root->GetComponentsInChildren<T>(Engine::Inactive::Include))
        component->SetEnabled(enabled);
}

}  // namespace

Handle<SceneObject> UIFinder::FindOrLog(Handle<SceneObject> parent, std::string_view name, std::string_view error) {
    // Keeps chained look-ups to one log line: when FindInChild misses the child, the null it
    // passes on ends the second look-up here in silence.
    if (!parent) return nullptr;
    const Handle<SceneObject> node = parent->Find(name);
    if (!node) LogMissing(error, name);
    return node;
}

void UIFinder::LogMissing(std::string_view error, std::string_view name) { Log::e("{0}{1}", error, name); }

void UITools::SetCanvasState(Handle<SceneObject> root, bool state) { SetAllEnabled<Engine::Canvas>(root, state); }

void UITools::SetGraphicRaycasterState(Handle<SceneObject> root, bool state) {
    SetAllEnabled<Engine::Raycaster>(root, state);
}

void UITools::SetGameObjectLayer(Handle<SceneObject> root, int layer) { root->SetLayerWithChildren(layer); }

void CustomExtensions::SetGameOrientatio(bool isPortrait) {
    using Platform::Device::Orientation;
    constexpr float kShortSide = 750;
    constexpr float kLongSide = 1334;
    Platform::Device::RequestOrientation(isPortrait ? Orientation::Portrait : Orientation::Landscape);
    const Vector2 size = isPortrait ? Vector2(kShortSide, kLongSide) : Vector2(kLongSide, kShortSide);
    // Follows the turn, so that layouts keep their proportions: 750 by 1334 upright, 1334 by 750
    // on the side.
    UIMgr::S()->uiRoot()->rootCanvas()->SetReferenceSize(size);
}

}  // namespace Pellam
