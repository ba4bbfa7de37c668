#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/navigation/Navigation.h"

namespace Engine {
namespace {

// Within this many radii of its destination an agent stops minding the others, so that it always gets there.
constexpr float kLastStretchInRadii = 3;
// It does the same once it has taken this long to get this many radii nearer, until it has.
constexpr float kPatienceSeconds = 1.5f;
constexpr float kProgressInRadii = 2;
// Nearer than this it stands, and slower than this it keeps its heading.
constexpr float kArrivedDistance = 0.03f;
constexpr float kSlowestTurningSpeed = 0.2f;
// A change of place smaller than this is only rounding.
constexpr float kMovedDistance = 1e-3f;

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields.Optional("speed", &NavAgent::m_Speed);
    fields.Optional("acceleration", &NavAgent::m_Acceleration);
    fields.Optional("turnSpeed", &NavAgent::m_TurnSpeed);
    fields.Optional("radius", &NavAgent::m_Radius);
    fields.Optional("pushesThrough", &NavAgent::m_PushesThrough);
}

void NavAgent::SetDestination(Vector3 destination) {
    m_Destination = destination;
    m_DestinationSent = false;
    m_Remaining.reset();
    m_Milestone.reset();
}

float NavAgent::GetRemainingDistance() const { return m_Remaining.value_or(std::numeric_limits<float>::infinity()); }

void NavAgent::OnEnable() { Navigation::Get().Add(*this); }

void NavAgent::OnDisable() {
    Navigation::Get().Remove(*this);
    m_Destination.reset();
    m_Remaining.reset();
    m_Velocity = {};
}

void NavAgent::Instruct(Crowd& crowd) {
    const Vector3 position = Object().GetPosition();
    if (m_Walker && glm::distance(position, m_Placed) > kMovedDistance) crowd.Remove(*std::exchange(m_Walker, {}));
    if (!m_Walker) {
        m_Walker = crowd.Add(position);
        m_DestinationSent = false;
        m_Milestone.reset();
        if (!m_Walker) return;
    }
    if (m_Destination && !std::exchange(m_DestinationSent, true)) crowd.SetDestination(*m_Walker, *m_Destination);

    const Vector3 scale = glm::abs(Object().GetWorldScale());
    const float radius = m_Radius * std::max(scale.x, scale.z);
    const float remaining = GetRemainingDistance();
    const bool walking = !m_Stopped && remaining > kArrivedDistance;
    const bool pushing =
        m_PushesThrough && (remaining <= radius * kLastStretchInRadii || m_BlockedSeconds >= kPatienceSeconds);
    crowd.SetGait(*m_Walker, {.radius = std::max(radius, kArrivedDistance),
                              .speed = walking ? std::max(m_Speed, 0.0f) : 0,
                              .acceleration = m_Acceleration,
                              .keepsApart = walking && !pushing});
}

void NavAgent::Follow(const Crowd& crowd, float seconds) {
    m_Remaining = crowd.GetRemainingDistance(*m_Walker);
    m_Velocity = crowd.GetVelocity(*m_Walker);
    WatchProgress(seconds);
    MoveTo(crowd.GetPosition(*m_Walker), seconds);
}

void NavAgent::WatchProgress(float seconds) {
    m_BlockedSeconds += seconds;
    if (m_Milestone && !m_Stopped && GetRemainingDistance() > *m_Milestone - m_Radius * kProgressInRadii) return;
    m_Milestone = m_Remaining;
    m_BlockedSeconds = 0;
}

void NavAgent::WalkStraight(float seconds) {
    if (!m_Destination) return;
    const Vector3 from = Object().GetPosition();
    const Vector3 goal{m_Destination->x, from.y, m_Destination->z};
    const Vector3 to = MoveTowards(from, goal, m_Stopped ? 0 : std::max(m_Speed, 0.0f) * seconds);
    m_Remaining = glm::distance(to, goal);
    m_Velocity = (to - from) / seconds;
    MoveTo(to, seconds);
}

void NavAgent::MoveTo(Vector3 position, float seconds) {
    if (position != Object().GetPosition()) Object().SetPosition(position);
    m_Placed = Object().GetPosition();
    const Vector3 heading{m_Velocity.x, 0, m_Velocity.z};
    // Whoever has it stop, or sees it arrive, may turn it from then on.
    if (m_Stopped || GetRemainingDistance() < m_Radius || glm::length(heading) < kSlowestTurningSpeed) return;
    Object().SetRotation(RotateTowards(Object().GetRotation(), LookRotation(heading), m_TurnSpeed * seconds));
}

}  // namespace Engine
