/*
 * Draws ribbons that turn to face the viewer along a row of world points. Submit does the drawing
 * for both kinds and gets the points from GetWorldPoints: a line returns its configured points, a
 * trail the recent path of its object. Trails gather that path in AdvanceAll, apart from drawing,
 * so submitting one to several views doesn't age it.
 */
#include "engine/render/LineRenderer.h"

#include <ranges>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("width", &RibbonRenderer::m_Width);
    fields.Optional("color", &RibbonRenderer::m_Color);
    fields.Optional("stamp", &RibbonRenderer::m_Stamp);
    fields.Optional("additive", &RibbonRenderer::m_Additive);
}

Bounds RibbonRenderer::BoundsOf(const std::vector<Vector3>& points) const {
    Bounds bounds;
    for (const Vector3 point : points) bounds.Include(point);
    // The ribbon reaches half its width to either side of the points, so the widest stop sets the
    // margin.
    return bounds.Grown(std::ranges::max(m_Width.stops) / 2);
}

void RibbonRenderer::Submit(DrawList& list) const {
    std::vector<Vector3> points = GetWorldPoints();
    // Neighbouring repeats have no direction between them. Once they are gone, two remaining
    // points guarantee a length above zero for the division below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2 || !list.Sees(BoundsOf(points))) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);

    const View& view = list.GetView();
    const Sprite& sprite = GetStampSprite(m_Stamp);
    const Rect uv = sprite.GetUvRect();
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    float covered = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = points[i], before = points[i > 0 ? i - 1 : 0];
        const Vector3 after = points[std::min(i + 1, points.size() - 1)];
        covered += glm::distance(before, point);
        // Width and colour follow distance, not point count: points at 0, 1 and 4 along a line get
        // shares 0, 0.25 and 1.
        const float share = covered / length;
        const Vector3 sight = view.orthographic ? view.forward : point - view.position;
        // Perpendicular to both the path and the line of sight. At an inner point the path's
        // direction is taken from its two neighbours, so adjoining segments share an edge without
        // a gap.
        const Vector3 side = Normalized(glm::cross(after - before, sight)) * m_Width.At(share) / 2.f;
        // The ribbon takes the stamp's cross-section all along its length.
        vertices.push_back({point - side, {uv.x, uv.GetCenter().y}, m_Color.At(share)});
        vertices.push_back({point + side, {uv.x + uv.width, uv.GetCenter().y}, m_Color.At(share)});
        const auto last = static_cast<uint32_t>(vertices.size() - 1);
        // Each point adds two vertices. At the second point `last` is 3, which gives the triangles
        // 0, 1, 3 and 0, 3, 2.
        if (i > 0) indices.insert(indices.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
    }
    // The whole ribbon sorts by its first point, which for a trail is the newest.
    list.AddTriangles({.texture = sprite.GetTexture(),
                       .material = GetSharedMaterial(),
                       .sortingOrder = GetSortingOrder(),
                       .sortPoint = points.front(),
                       .additive = m_Additive},
                      vertices, indices);
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Optional("points", &LineRenderer::m_Points);
    fields.Optional("worldSpace", &LineRenderer::m_WorldSpace);
}

std::vector<Vector3> LineRenderer::GetWorldPoints() const {
    std::vector<Vector3> points = m_Points;
    if (!m_WorldSpace) {
        for (Vector3& point : points) point = Object().TransformPoint(point);
    }
    return points;
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Optional("seconds", &TrailRenderer::m_Seconds);
}

// One mark is too few for Submit, so nothing is drawn until the object has moved.
void TrailRenderer::Clear() { m_Marks.assign(1, {Object().GetPosition(), 0}); }

void TrailRenderer::AdvanceAll(float seconds) {
    // While time stands still no mark would grow old enough to be dropped, and new ones would pile
    // up.
    if (seconds <= 0) return;
    // The trails lie apart and are cold after drawing: asking for all of them first waits for them once.
    for (const TrailRenderer* trail : ActiveList<TrailRenderer>::Get()) {
        __builtin_prefetch(&trail->m_Marks);
        __builtin_prefetch(&trail->Object());
    }
    for (TrailRenderer* trail : ActiveList<TrailRenderer>::Get()) trail->Advance(seconds);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    m_Advancing.Join(this);
    // Drops the path from before the trail was disabled, so that no streak joins the old place to
    // the new one. EffectPool places its copies before activating them, which makes this the right
    // position to start from.
    Clear();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    m_Advancing.Leave();
}

void TrailRenderer::Advance(float seconds) {
    for (Mark& mark : m_Marks) mark.age += seconds;
    // New marks go to the back, so ages fall from front to back.
    m_Marks.push_back({Object().GetPosition(), 0});
    // Stops at the last mark that has reached the time limit and keeps it as the tail's end. With
    // a limit of 1 and ages 1.3, 1.1, 0.6 and 0, just the first is dropped.
    auto tail = m_Marks.begin();
    while (m_Marks.end() - tail > 1 && tail[1].age >= m_Seconds) ++tail;
    m_Marks.erase(m_Marks.begin(), tail);
    // The tail slides toward the next mark, so that the trail's length doesn't depend on the frame rate.
    if (Mark& last = m_Marks.front(); m_Marks.size() > 1 && last.age > m_Seconds) {
        const Mark& next = m_Marks[1];
        // In that example the tail moves (1.1 - 1) / (1.1 - 0.6) = 0.2 of the way to the next mark
        // and its age becomes 1. The next mark is younger than the limit here, so the divisor is
        // above zero.
        last = {Lerp(last.position, next.position, (last.age - m_Seconds) / (last.age - next.age)), m_Seconds};
    }
}

std::vector<Vector3> TrailRenderer::GetWorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(m_Marks.size());
    // Newest first, so that the width and colour at share 0 belong to the object's end of the
    // trail.
    for (const Mark& mark : m_Marks | std::views::reverse) points.push_back(mark.position);
    return points;
}

}  // namespace Engine
