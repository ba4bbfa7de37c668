#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"

class dtCrowd;
class dtNavMesh;

namespace Engine {

// The four corners of a level rectangle, in order round its edge.
using Footprint = std::array<Vector3, 4>;

// Walkers on level ground with obstacles cut out of it. This is the only class that knows Recast and Detour; it
// knows nothing of the scene.
class Crowd {
public:
    struct Gait {
        float radius;
        float speed;
        float acceleration;
        bool keepsApart;
    };

    // Paths stay `clearance` away from obstacles and edges. There must be at least one ground.
    Crowd(std::span<const Footprint> grounds, std::span<const Footprint> obstacles, float clearance);
    ~Crowd();

    // Puts a walker on the ground nearest to `position`. Nothing when the crowd is full or no ground is near.
    std::optional<int> Add(Vector3 position);
    void Remove(int walker);
    void SetGait(int walker, const Gait& gait);
    // The walker goes as near to `destination` as the ground allows.
    void SetDestination(int walker, Vector3 destination);
    void Advance(float seconds);

    Vector3 GetPosition(int walker) const;
    Vector3 GetVelocity(int walker) const;
    // Along the path; nothing while there is none.
    std::optional<float> GetRemainingDistance(int walker) const;

private:
    bool FindNearest(Vector3& point, unsigned& polygon) const;

    std::vector<float> m_Levels;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_Mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> m_Crowd;
};

}  // namespace Engine
