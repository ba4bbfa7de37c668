#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;

// A corner of an unlit triangle. The colour has straight alpha, and (0, 0) is the texture's bottom left.
struct FlatVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color color{1, 1, 1, 1};
};

// The same as the GPU takes it, with premultiplied colour.
struct PackedFlatVertex {
    Vector3 position;
    Vector2 uv;
    std::array<uint8_t, 4> color;
};

// How a run of unlit triangles is drawn and where it sorts. Runs are drawn after everything solid: by sorting order,
// then by their material's queue, then far to near by `sortPoint`, then as they were added. Neighbours that agree
// in texture, material, clip and depth test share one draw call.
struct FlatStyle {
    std::shared_ptr<Texture> texture;    // None draws the vertex colours alone.
    std::shared_ptr<Material> material;  // None is plain blending.
    std::optional<Rect> clip;            // In pixels of the view, from its bottom left.
    int sortingOrder = 0;
    Vector3 sortPoint{0};  // Runs that must keep their order, such as those of one canvas, give the same point.
    bool depthTest = true;
    float additive = 0;  // 0 covers what lies behind, 1 adds to it.
    // Screen pixels to a canvas unit where it is drawn, which spares a sprite page the detail that can't show; 0 when
    // it isn't known, which keeps all of it. It doesn't keep neighbours from sharing a call.
    float pixelsPerUnit = 0;
};

// The space that a view takes in, as the six planes of its clip space in the world.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    // Whether any of the box may lie inside. It errs towards yes near the corners.
    bool Overlaps(const Bounds& worldBounds) const;

private:
    std::array<Vector4, 6> m_Planes;
};

// What a list is drawn through.
struct View {
    const Camera* camera = nullptr;  // None for the screen overlay, whose positions are screen pixels.
    Matrix4 worldToClip{1};
    Vector2 pixelSize{1};
    Vector3 position{0};
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    bool orthographic = true;
    uint32_t layerMask = ~0u;

    bool Sees(int layer) const { return (layerMask >> (layer & 31)) & 1; }
};

// Everything that one view will draw in one frame. It copies what it is given and needs no graphics context.
class DrawList {
public:
    explicit DrawList(const View& view);

    const View& GetView() const { return m_View; }
    bool IsEmpty() const { return m_Flats.empty() && m_Meshes.empty(); }
    bool Sees(int layer) const { return m_View.Sees(layer); }
    bool Sees(const Bounds& worldBounds) const { return m_Frustum.Overlaps(worldBounds); }

    // Triangles in world space, after `transform` if there is one. Both of their sides are drawn.
    void AddTriangles(const FlatStyle& style, std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                      const Matrix4* transform = nullptr);
    // The same for quads of four vertices each, in order around the quad.
    void AddQuads(const FlatStyle& style, std::span<const FlatVertex> vertices, const Matrix4* transform = nullptr);

    // A lit mesh with a local-to-world matrix for each of its bones. It is left out if out of sight.
    // Copies of a mesh that share a material are drawn in one call.
    void AddMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                 std::span<const Matrix4> placements, int sortingOrder = 0);
    // Gives all but the nearest few copies of each mesh its coarsest level, since in perspective the front of a crowd
    // hides most of the rest.
    void CoarsenCrowds();

private:
    friend class Painter;

    // Where a see-through item falls in the drawing order.
    struct Rank {
        int sortingOrder;
        int queue;
        float nearness;

        auto operator<=>(const Rank&) const = default;
    };

    struct FlatItem {
        FlatStyle style;
        Rank rank;
        uint32_t firstIndex, indexCount;
    };

    struct MeshItem {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Rank rank;
        size_t level;
        uint32_t firstRow, placementCount;
        bool mirrored;
    };

    uint32_t AddVertices(const FlatStyle& style, std::span<const FlatVertex> vertices, const Matrix4* transform);
    void AddFlatItem(const FlatStyle& style, size_t firstIndex);
    float GetNearness(Vector3 point) const;
    float GetPixelsPerUnit(const Bounds& worldBounds) const;

    View m_View;
    Frustum m_Frustum;
    std::vector<PackedFlatVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<FlatItem> m_Flats;
    std::vector<Vector4> m_Rows;  // The top three rows of each placement.
    std::vector<MeshItem> m_Meshes;
};

// What a view of that size still shows once the bands right across its bottom and top that the covers take up are
// left out; nothing when they take no such band. A view drawn into a smaller scissor than the screen costs the
// software renderer less for every pixel left out.
std::optional<Rect> FindUncovered(Vector2 size, std::span<const Rect> covers);

}  // namespace Engine
