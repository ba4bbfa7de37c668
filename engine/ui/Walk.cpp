/*
 * Flattens the entries of nested canvases into one list of items, each with the state that the
 * modifiers above it have built up. Collect walks the entries in order and calls itself for inner
 * canvases, and CollectItems then sorts by order. ProjectToScreen works apart from this, on a
 * single rectangle.
 */
#include "engine/ui/Walk.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

void Collect(Canvas& canvas, const Canvas& root, int order, Inherited inherited, std::vector<UIItem>& items) {
    struct Outer {
        std::size_t resumesAt;
        Inherited inherited;
    };
    std::vector<Outer> outers;

    const std::vector<Canvas::Entry>& entries = canvas.GetEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A modifier at index 2 with end 5 changes entries 3 and 4. Where several scopes end
        // together the outermost is popped last, so its saved state wins.
        for (; !outers.empty() && outers.back().resumesAt <= i; outers.pop_back()) inherited = outers.back().inherited;

        const Canvas::Entry& entry = entries[i];
        if (Modifier* modifier = entry.GetModifier()) {
            outers.push_back({entry.end, inherited});
            modifier->Modify(inherited, root);
        } else if (Graphic* graphic = entry.GetGraphic()) {
            items.push_back({graphic, graphic, &canvas, order, inherited});
        } else if (Component* handler = entry.GetHandler()) {
            items.push_back({handler, nullptr, &canvas, order, inherited});
        } else if (Canvas* inner = entry.GetCanvas()) {
            Inherited within = inherited;
            const bool ownOrder = inner->HasOwnOrder();
            // The outer clip stops at a canvas with its own order; the rest, such as the tint,
            // carries on into it.
            if (ownOrder) within.clip.reset();
            Collect(*inner, root, ownOrder ? inner->GetSortingOrder() : order, within, items);
        }
    }
}

}  // namespace

std::vector<UIItem> CollectItems(Canvas& root) {
    std::vector<UIItem> items;
    Collect(root, root, root.GetSortingOrder(), {}, items);
    // Stable, so that items of equal order stay in the order of the walk.
    if (!std::ranges::is_sorted(items, {}, &UIItem::order)) std::ranges::stable_sort(items, {}, &UIItem::order);
    return items;
}

Rect ProjectToScreen(const Canvas& root, const SceneObject& object, const Rect& rect) {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    // Takes all four corners, since on a turned object any of them can be outermost.
    for (const float x : {rect.x, rect.x + rect.width}) {
        for (const float y : {rect.y, rect.y + rect.height}) {
            const Vector2 point = root.WorldToScreen(object.TransformPoint({x, y, 0}));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCorners(min, max);
}

}  // namespace Engine
