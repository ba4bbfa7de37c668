#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Crowd;

// Walks its object to a destination over the NavGrounds, round obstacles and other agents, and turns it the way it
// goes. One that others have blocked for a while squeezes through them, and so does one on its last stretch, so every
// agent arrives in the end; one that doesn't push through (`pushesThrough: false`) never overlaps another, and waits
// behind those in its way instead. A stopped agent stands its ground: the others go round it. Where there is no
// ground at all it walks straight. Moving the object by other means is fine: the agent goes on from
// there. Disabling it takes it out of the crowd and forgets its destination.
class NavAgent final : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);

    // The path is found in the next navigation step, and ends as near as the ground allows. A disabled agent keeps
    // the destination for when it is enabled.
    void SetDestination(Vector3 destination);
    const std::optional<Vector3>& GetDestination() const { return m_Destination; }
    bool IsPathPending() const { return m_Destination && !m_Remaining; }
    // Along the path. It is infinite while there is no path, so "near enough" never holds too early.
    float GetRemainingDistance() const;

    // A stopped agent brakes and stands, and keeps its path.
    bool IsStopped() const { return m_Stopped; }
    void SetStopped(bool stopped) { m_Stopped = stopped; }
    // In units a second.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    Vector3 GetVelocity() const { return m_Velocity; }
    // Before its object's scale.
    float GetRadius() const { return m_Radius; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    // Before and after the crowd moves.
    void Instruct(Crowd& crowd);
    void Follow(const Crowd& crowd, float seconds);
    void WalkStraight(float seconds);
    void WatchProgress(float seconds);
    void MoveTo(Vector3 position, float seconds);

    float m_Speed = 3.5f;
    float m_Acceleration = 12;
    float m_TurnSpeed = 360;  // In degrees a second.
    float m_Radius = 0.35f;
    bool m_PushesThrough = true;

    std::optional<Vector3> m_Destination;
    std::optional<float> m_Remaining;
    bool m_Stopped = false;
    Vector3 m_Velocity{};

    std::optional<int> m_Walker;
    bool m_DestinationSent = false;
    Vector3 m_Placed{};  // Where it left its object.

    std::optional<float> m_Milestone;  // The remaining distance when it last made real progress.
    float m_BlockedSeconds = 0;
};

}  // namespace Engine
