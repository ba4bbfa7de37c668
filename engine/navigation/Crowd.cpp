/*
 * Rasterises the level grounds into a grid of cells with Recast, cuts obstacles and a margin out
 * of it, and makes a Detour navigation mesh from what is left, on which a Detour crowd moves the
 * walkers. The constructor does all the building and throws when a step fails. After that a walker
 * gets its number from Add and its speed from SetGait; SetDestination only asks for a path, which
 * Advance finds and follows. Positions and the remaining distance are read back from the crowd
 * afterwards.
 */
#include "engine/navigation/Crowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kFinestCell = 0.2f;
constexpr float kMostCells = 100'000;  // Larger grounds get coarser cells, which bounds the time to build them.
constexpr float kCellHeight = 0.1f;
// Times the cell height this is 2, the same as kWalkerHeight; the two must change together.
constexpr int kHeadroomCells = 20;
constexpr int kStepCells = 4;
constexpr int kLongestEdgeCells = 60;
constexpr float kEdgeErrorCells = 1.1f;
constexpr unsigned short kWalkable = 1;

constexpr int kMostWalkers = 256;
constexpr float kLargestRadius = 1;
constexpr float kWalkerHeight = 2;
constexpr float kSightInRadii = 6;
constexpr float kShortcutRange = 15;
constexpr float kSeparationWeight = 0.5f;
constexpr float kSnapRange = 50;

void Require(bool built) {
    if (!built) throw std::runtime_error("The navigation ground leaves no room to walk");
}

// Ties a Recast object to its free function, so that it is released when Require throws half-way.
template <class T>
auto Own(T* object, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

void AddGrounds(rcContext& context, rcHeightfield& field, std::span<const Footprint> grounds) {
    Vector3 low = grounds[0][0];
    Vector3 high = low;
    for (const Footprint& ground : grounds) {
        for (Vector3 corner : ground) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Level grounds may give a box with no height at all; this leaves room below them and for a
    // walker above.
    low.y -= 1;
    high.y += kWalkerHeight;
    // A box of 200 by 200 gets cells of sqrt(40000 / 100000), about 0.63; up to an area of 4000
    // the finest cell holds.
    const float cell = std::max(kFinestCell, std::sqrt((high.x - low.x) * (high.z - low.z) / kMostCells));
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
    Require(width > 0 && depth > 0 &&
            rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, cell, kCellHeight));
    // The rectangle is split along the diagonal from a to c, which covers it only if its corners
    // come in order round the edge.
    for (const auto& [a, b, c, d] : grounds) {
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field) &&
                rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, field));
    }
}

void BuildPolygons(rcPolyMesh& polygons, std::span<const Footprint> grounds, std::span<const Footprint> obstacles,
                   float clearance) {
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    AddGrounds(context, *field, grounds);

    const auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, *cells));
    // Ground more than a walker's height above or below an obstacle stays walkable. Cutting comes
    // before the erosion, so that the clearance is kept from obstacles too.
    for (const Footprint& obstacle : obstacles) {
        const float level = obstacle[0].y;
        rcMarkConvexPolyArea(&context, &obstacle[0].x, static_cast<int>(obstacle.size()), level - kWalkerHeight,
                             level + kWalkerHeight, RC_NULL_AREA, *cells);
    }
    // Rounded up to whole cells: a clearance of 0.4 with cells of 0.3 takes away 2.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / cells->cs)), *cells));
    Require(rcBuildRegionsMonotone(&context, *cells, 0, 0, 0));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, kEdgeErrorCells, kLongestEdgeCells, *contours));
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
    // Recast leaves the flags at zero, and Detour's query filter passes over polygons without a
    // flag.
    std::fill_n(polygons.flags, polygons.npolys, kWalkable);
}

void LoadPolygons(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = kWalkerHeight;
    params.walkableClimb = kStepCells * kCellHeight;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA makes the mesh the owner of the data, so it isn't freed here.
    Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

Crowd::Crowd(std::span<const Footprint> grounds, std::span<const Footprint> obstacles, float clearance)
    : m_Mesh(dtAllocNavMesh(), dtFreeNavMesh), m_Crowd(dtAllocCrowd(), dtFreeCrowd) {
    for (const Footprint& ground : grounds) m_Levels.push_back(ground[0].y);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    BuildPolygons(*polygons, grounds, obstacles, clearance);
    LoadPolygons(*m_Mesh, *polygons);
    Require(m_Crowd->init(kMostWalkers, kLargestRadius, m_Mesh.get()));

    // About a third of the default number of trial velocities is plenty for walking pace.
    dtObstacleAvoidanceParams avoidance = *m_Crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = 2;
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.5f;
    m_Crowd->setObstacleAvoidanceParams(0, &avoidance);
}

// Members go in reverse order, so the crowd is freed before the mesh it walks on.
Crowd::~Crowd() = default;

std::optional<int> Crowd::Add(Vector3 position) {
    dtPolyRef polygon = 0;
    if (!FindNearest(position, polygon)) return std::nullopt;
    const dtCrowdAgentParams params{.radius = kLargestRadius, .height = kWalkerHeight};
    const int walker = m_Crowd->addAgent(&position.x, &params);
    if (walker < 0) return std::nullopt;
    return walker;
}

void Crowd::Remove(int walker) { m_Crowd->removeAgent(walker); }

void Crowd::SetGait(int walker, const Gait& gait) {
    dtCrowdAgentParams params{.radius = gait.radius,
                              .height = kWalkerHeight,
                              .maxAcceleration = gait.acceleration,
                              .maxSpeed = gait.speed,
                              // A walker that sees nobody is not pushed, but the others still go round it.
                              .collisionQueryRange = gait.keepsApart ? gait.radius * kSightInRadii : 1e-3f,
                              .pathOptimizationRange = kShortcutRange,
                              .separationWeight = kSeparationWeight,
                              .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS};
    // One that stands or pushes through neither steers round others nor is kept apart from them.
    if (gait.keepsApart && gait.speed > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    m_Crowd->updateAgentParameters(walker, &params);
}

void Crowd::SetDestination(int walker, Vector3 destination) {
    dtPolyRef polygon = 0;
    if (FindNearest(destination, polygon)) {
        m_Crowd->requestMoveTarget(walker, polygon, &destination.x);
    } else {
        // Without ground in range the old target is dropped too, so GetRemainingDistance has
        // nothing to give.
        m_Crowd->resetMoveTarget(walker);
    }
}

void Crowd::Advance(float seconds) { m_Crowd->update(seconds, nullptr); }

Vector3 Crowd::GetPosition(int walker) const {
    Vector3 position = glm::make_vec3(m_Crowd->getAgent(walker)->npos);
    // The mesh knows heights only to the nearest cell; feet belong exactly on the ground.
    position.y = std::ranges::min(m_Levels, {}, [&](float level) { return std::abs(level - position.y); });
    return position;
}

Vector3 Crowd::GetVelocity(int walker) const { return glm::make_vec3(m_Crowd->getAgent(walker)->vel); }

// Gives nothing until the crowd has found a path. Lengths are taken along x and z only: from (0,
// 0) by a corner at (3, 4) to a target at (3, 10) it is 5 + 6 = 11.
std::optional<float> Crowd::GetRemainingDistance(int walker) const {
    const dtCrowdAgent& agent = *m_Crowd->getAgent(walker);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return std::nullopt;
    float distance = 0;
    const float* from = agent.npos;
    const auto walkTo = [&](const float* to) {
        distance += std::hypot(to[0] - from[0], to[2] - from[2]);
        from = to;
    };
    // Only the next few corners are known; the rest of the way counts as straight.
    for (int corner = 0; corner < agent.ncorners; ++corner) walkTo(&agent.cornerVerts[corner * 3]);
    walkTo(agent.corridor.getTarget());
    return distance;
}

// Moves the point to the nearest place on the mesh, looking up to kSnapRange away along each axis;
// polygon 0 means there is none. The copy keeps the centre of the search apart from the result
// written into point.
bool Crowd::FindNearest(Vector3& point, unsigned& polygon) const {
    const Vector3 range(kSnapRange);
    const Vector3 wanted = point;
    m_Crowd->getNavMeshQuery()->findNearestPoly(&wanted.x, &range.x, m_Crowd->getFilter(0), &polygon, &point.x);
    return polygon != 0;
}

}  // namespace Engine
