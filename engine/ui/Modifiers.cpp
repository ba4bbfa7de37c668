/*
 * Gathers what the enabled modifiers between a root canvas and one object do to that object.
 * Collect finds the root, and CollectUnder climbs to it before it applies anything, so one
 * Inherited value passes through the modifiers from the top down.
 */
#include "engine/ui/Modifiers.h"

#include "engine/ui/Walk.h"

namespace Engine {
namespace {

Inherited CollectUnder(const Canvas& root, const SceneObject& object) {
    Inherited inherited = &object == &root.Object() ? Inherited{} : CollectUnder(root, *object.Parent());
    const Canvas* canvas = FindExact<Canvas>(object);
    // Comes before this object's own modifiers, so a mask beside the canvas still cuts.
    if (canvas && canvas->HasOwnOrder()) inherited.clip.reset();
    for (const Handle<Modifier>& modifier : object.GetComponents<Modifier>()) {
        if (modifier->IsEnabled()) modifier->Modify(inherited, root);
    }
    return inherited;
}

}  // namespace

Inherited Modifier::Collect(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::Of(object);
    return canvas ? CollectUnder(*canvas->GetRoot(), object) : Inherited{};
}

void UIGroup::Describe(Fields<UIGroup>& fields) {
    fields.Optional("alpha", &UIGroup::m_Alpha);
    fields.Optional("interactive", &UIGroup::m_Interactive);
    fields.Optional("blocks", &UIGroup::m_BlocksPointer);
}

void UIGroup::Modify(Inherited& inherited, const Canvas& /*root*/) const {
    inherited.tint.a *= Clamp01(m_Alpha);
    inherited.interactive &= m_Interactive;
    inherited.blocksPointer &= m_BlocksPointer;
}

void ClipMask::Modify(Inherited& inherited, const Canvas& root) const {
    const Rect own = ProjectToScreen(root, Object(), UIRect::Of(Object()));
    const Rect outer = inherited.clip.value_or(own);
    const Vector2 min = glm::max(own.GetMin(), outer.GetMin());
    // The outer max stops rectangles that don't meet from getting a negative size: 0 to 10 within
    // 20 to 30 gives 20 to 20, an empty clip.
    inherited.clip = Rect::FromCorners(min, glm::max(min, glm::min(own.GetMax(), outer.GetMax())));
}

}  // namespace Engine
