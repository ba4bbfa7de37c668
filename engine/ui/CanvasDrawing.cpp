#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Walk.h"

namespace Engine {
namespace {

struct Piece {
    const UIMesh* mesh;
    Matrix4 toWorld;
    Color tint;
    float additive;
    Rect bounds;  // In the view's pixels.
};

struct Batch {
    FlatStyle style;
    std::vector<Piece> pieces;
};

// Nothing when part of it is behind the camera.
std::optional<Rect> FindBounds(const UIMesh& mesh, const Matrix4& toWorld, const View& view) {
    Bounds local;
    for (const FlatVertex& vertex : mesh.vertices) local.Include(vertex.position);
    const Matrix4 toClip = view.worldToClip * toWorld;
    Bounds seen;
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const Vector4 clip = toClip * Vector4(x, y, 0, 1);
            if (clip.w <= 0) return std::nullopt;
            seen.Include(Vector3((Vector2(clip) / clip.w + 1.f) / 2.f * view.pixelSize, 0));
        }
    }
    return Rect::FromCorners(seen.min, seen.max);
}

// The whole pixels of the view that the graphic paints over with alpha 1, which hides what was drawn there before it.
// Nothing when it may let any of that through: blended otherwise, faded, turned, or not known to be opaque.
std::optional<Rect> FindCover(Graphic& graphic, const UIItem& item, const View& view, float pixelsPerUnit) {
    const Color tint = item.inherited.tint * graphic.GetTint();
    if (graphic.GetMaterial() || graphic.GetAdditive() != 0 || tint.a < 1 || item.inherited.warp) return std::nullopt;
    // Asked first, so that only graphics that may cover build their meshes here, and text builds no glyphs.
    const std::optional<Rect> opaqueUv = graphic.GetOpaqueUv();
    if (!opaqueUv) return std::nullopt;
    const UIMesh& mesh = graphic.GetMesh(pixelsPerUnit);
    if (std::ranges::any_of(mesh.vertices, [](const FlatVertex& vertex) { return vertex.color.a < 1; }))
        return std::nullopt;
    const Matrix4 toClip = view.worldToClip * graphic.Object().GetWorldMatrix();
    // Upright and flat on the screen, so that the part stays a rectangle there.
    if (toClip[0][1] != 0 || toClip[1][0] != 0 || toClip[0][3] != 0 || toClip[1][3] != 0 || !(toClip[3][3] > 0))
        return std::nullopt;
    const std::optional<Rect> part = mesh.FindOpaquePart(*opaqueUv);
    if (!part) return std::nullopt;
    const auto toPixels = [&](Vector2 point) {
        const Vector4 at = toClip * Vector4(point, 0, 1);
        return (Vector2(at) / at.w + 1.f) / 2.f * view.pixelSize;
    };
    const Vector2 a = toPixels(part->GetMin()), b = toPixels(part->GetMax());
    Vector2 low = glm::max(glm::ceil(glm::min(a, b)), 0.f), high = glm::min(glm::floor(glm::max(a, b)), view.pixelSize);
    if (const std::optional<Rect>& clip = item.inherited.clip) {
        low = glm::max(low, glm::ceil(clip->GetMin()));
        high = glm::min(high, glm::floor(clip->GetMax()));
    }
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect::FromCorners(low, high);
}

// Joins the latest batch of its style that it can reach without passing beneath anything it should cover.
void Insert(std::vector<Batch>& batches, const FlatStyle& style, const Piece& piece) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const FlatStyle& other = batch->style;
        if (other.sortingOrder != style.sortingOrder) break;
        if (other.texture == style.texture && other.material == style.material && other.clip == style.clip) {
            return batch->pieces.push_back(piece);
        }
        if (std::ranges::any_of(batch->pieces,
                                [&](const Piece& below) { return below.bounds.Overlaps(piece.bounds); })) {
            break;
        }
    }
    batches.push_back({style, {piece}});
}

std::vector<Batch> MakeBatches(Canvas& root, const DrawList& list) {
    const View& view = list.GetView();
    const Rect whole = Rect::FromCorners({}, view.pixelSize);
    const float pixelsPerUnit = root.GetScaleFactor();
    std::vector<Batch> batches;
    for (const UIItem& item : CollectItems(root)) {
        if (!item.graphic || !list.Sees(item.canvas->Object().GetLayer())) continue;
        const Color tint = item.inherited.tint * item.graphic->GetTint();
        if (tint.a <= 0) continue;
        const UIMesh& mesh = item.graphic->GetMesh(pixelsPerUnit);
        if (mesh.indices.empty()) continue;

        Matrix4 toWorld = item.graphic->Object().GetWorldMatrix();
        if (item.inherited.warp) toWorld = *item.inherited.warp * toWorld;
        const std::optional<Rect> bounds = FindBounds(mesh, toWorld, view);
        if (!bounds || !bounds->Overlaps(whole) || !bounds->Overlaps(item.inherited.clip.value_or(whole))) continue;

        Insert(batches,
               {.texture = item.graphic->GetTexture(),
                .material = item.graphic->GetMaterial(),
                .clip = item.inherited.clip,
                .sortingOrder = item.order,
                .sortPoint = root.Object().GetPosition(),
                .depthTest = view.camera != nullptr,
                .pixelsPerUnit = pixelsPerUnit},
               {&mesh, toWorld, tint, item.graphic->GetAdditive(), *bounds});
    }
    return batches;
}

}  // namespace

void FindCanvasCovers(const View& view, std::vector<Rect>& covers) {
    for (const Handle<Canvas>& root : Canvas::GetRoots()) {
        const bool inWorld = root->GetSpace() == Canvas::Space::World;
        if (inWorld ? view.camera == nullptr : view.camera != root->GetCamera().Get()) continue;
        for (const UIItem& item : CollectItems(*root)) {
            if (!item.graphic || !view.Sees(item.canvas->Object().GetLayer())) continue;
            if (const std::optional<Rect> cover = FindCover(*item.graphic, item, view, root->GetScaleFactor()))
                covers.push_back(*cover);
        }
    }
}

void DrawCanvases(DrawList& list) {
    const Camera* camera = list.GetView().camera;
    std::vector<FlatVertex> tinted;
    for (const Handle<Canvas>& root : Canvas::GetRoots()) {
        const bool inWorld = root->GetSpace() == Canvas::Space::World;
        if (inWorld ? camera == nullptr : camera != root->GetCamera().Get()) continue;
        for (Batch& batch : MakeBatches(*root, list)) {
            for (const Piece& piece : batch.pieces) {
                tinted = piece.mesh->vertices;
                for (FlatVertex& vertex : tinted) vertex.color = vertex.color * piece.tint;
                batch.style.additive = piece.additive;
                list.AddTriangles(batch.style, tinted, piece.mesh->indices, &piece.toWorld);
            }
        }
    }
}

}  // namespace Engine
