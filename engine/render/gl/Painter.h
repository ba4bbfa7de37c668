#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"

namespace Engine {

class Device;
class Material;
class Program;
struct Atmosphere;

// Draws one list to the bound surface, in as few calls as its order allows: solids near to far, their outlines, the
// sky where nothing covers it, and then whatever is see-through.
class Painter {
public:
    // The stats are added to. Unless it is `smooth`, optional outlines are left out. Nothing is drawn outside
    // `bounds`, in pixels of the view, when it is given.
    Painter(Device& device, DrawList& list, DrawStats& stats, bool smooth, std::optional<Rect> bounds = std::nullopt)
        : m_Device(device), m_List(list), m_Stats(stats), m_Smooth(smooth), m_Bounds(bounds) {}

    void Paint();

    // The #defines of the program that draws a mesh: in one copy or several placed ones, as the outline of its solid
    // part or not, through a view whose fog lies beyond what it can show or not. Its material's follow them.
    static std::string MeshDefines(bool placements, bool outline, bool fogless);
    // Those of a material's program, after `defines`.
    static std::string WithKeywords(const Material& material, std::string defines);

private:
    using FlatItem = DrawList::FlatItem;
    using MeshItem = DrawList::MeshItem;
    enum class Pass { Solid, Outline, SeeThrough };

    // A call's worth of unlit triangles, or a mesh.
    struct Layer {
        const FlatItem* flat;
        const MeshItem* mesh;
        uint32_t firstIndex = 0, indexCount = 0;
    };

    void DescribeScene(const Atmosphere& atmosphere);
    std::vector<Layer> ArrangeLayers(std::vector<uint32_t>& indices) const;
    void PaintSolids();
    void PaintLayers(const std::vector<Layer>& layers);
    void PaintCopies(std::span<const MeshItem* const> copies, Pass pass);
    void PaintFlat(const FlatStyle& style, uint32_t firstIndex, uint32_t indexCount, const Matrix4& toClip);
    const Program* Use(const Material& material, std::string defines, const Matrix4& toClip);
    void DrawElements(uint32_t firstIndex, uint32_t indexCount, size_t copies);
    void SetClip(const std::optional<Rect>& clip) const;

    Device& m_Device;
    DrawList& m_List;
    DrawStats& m_Stats;
    bool m_Smooth;
    std::optional<Rect> m_Bounds;
    std::vector<Vector4> m_Scene;
    bool m_HasDepth = false;
    bool m_Fogless = false;  // The fog begins beyond what the view can show.
};

}  // namespace Engine
