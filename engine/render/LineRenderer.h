#pragma once

#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stamp.h"

namespace Engine {

// Base of the renderers that draw a ribbon through points, turned to the camera. Its width, in world units, and its
// colour run from the first point to the last.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    void SetWidth(float width) { m_Width = {{width}}; }
    void SetColor(Color color) { m_Color = {{color}}; }

    Bounds GetBounds() const override { return BoundsOf(GetWorldPoints()); }
    void Submit(DrawList& list) const override;
    bool MayAddMeshes() const override { return false; }

protected:
    RibbonRenderer() : Renderer(Shader::Family::Flat) {}

    virtual std::vector<Vector3> GetWorldPoints() const = 0;

private:
    Bounds BoundsOf(const std::vector<Vector3>& points) const;

    Ramp<float> m_Width{{0.1f}};
    Ramp<Color> m_Color{{Color::White}};
    Stamp m_Stamp = Stamp::Beam;
    float m_Additive = 0;
};

// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vector3>& GetPoints() const { return m_Points; }
    void SetPoints(std::vector<Vector3> points) { m_Points = std::move(points); }
    // Otherwise the points are relative to the object.
    bool IsInWorldSpace() const { return m_WorldSpace; }
    void SetInWorldSpace(bool worldSpace) { m_WorldSpace = worldSpace; }

private:
    std::vector<Vector3> GetWorldPoints() const override;

    std::vector<Vector3> m_Points;
    bool m_WorldSpace = false;
};

// A ribbon from its object back along the way it came in the last `seconds` of game time.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    // Forgets the way so far and starts anew from where the object is, as being enabled does.
    void Clear();

    // The frame loop's step, after everything has moved.
    static void AdvanceAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Mark {
        Vector3 position;
        float age;
    };

    void Advance(float seconds);
    std::vector<Vector3> GetWorldPoints() const override;

    float m_Seconds = 0.2f;
    // The oldest first. A trail holds a handful of marks and takes one in and lets about one go every frame, so they
    // stay in one small array that keeps its memory, rather than in blocks that come and go.
    std::vector<Mark> m_Marks;
    ActiveList<TrailRenderer>::Entry m_Advancing;
};

}  // namespace Engine
