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
        for (; !outers.empty() && outers.back().resumesAt <= i; outers.pop_back()) inherited = outers.back().inherited;

        const Canvas::Entry& entry = entries[i];
        if (entry.modifier) {
            outers.push_back({entry.end, inherited});
            entry.modifier->Modify(inherited, root);
        } else if (entry.graphic) {
            items.push_back({entry.graphic.Get(), entry.graphic.Get(), &canvas, order, inherited});
        } else if (entry.handler) {
            items.push_back({entry.handler.Get(), nullptr, &canvas, order, inherited});
        } else if (entry.canvas) {
            Inherited inner = inherited;
            const bool ownOrder = entry.canvas->HasOwnOrder();
            if (ownOrder) inner.clip.reset();
            Collect(*entry.canvas, root, ownOrder ? entry.canvas->GetSortingOrder() : order, inner, items);
        }
    }
}

}  // namespace

std::vector<UIItem> CollectItems(Canvas& root) {
    std::vector<UIItem> items;
    Collect(root, root, root.GetSortingOrder(), {}, items);
    if (!std::ranges::is_sorted(items, {}, &UIItem::order)) std::ranges::stable_sort(items, {}, &UIItem::order);
    return items;
}

Rect ProjectToScreen(const Canvas& root, const SceneObject& object, const Rect& rect) {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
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
