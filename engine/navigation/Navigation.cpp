/*
 * Keeps the enabled areas and agents, and moves the agents each step. A change of areas only sets
 * a flag, so that many changes before the next Advance cost one rebuild. Without any ground there
 * is no crowd, and agents walk straight.
 */
#include "engine/navigation/Navigation.h"

namespace Engine {
namespace {

// How far paths stay from obstacles and from the ground's edge: a little more than a character's radius.
constexpr float kClearance = 0.4f;

}  // namespace

Navigation& Navigation::Get() {
    static Navigation navigation;
    return navigation;
}

void Navigation::Add(NavArea& area) {
    m_Areas.push_back(&area);
    m_AreasChanged = true;
}

void Navigation::Remove(NavArea& area) {
    std::erase(m_Areas, &area);
    m_AreasChanged = true;
}

void Navigation::Add(NavAgent& agent) { m_Agents.push_back(&agent); }

void Navigation::Remove(NavAgent& agent) {
    std::erase(m_Agents, &agent);
    if (agent.m_Walker) m_Crowd->Remove(*agent.m_Walker);
    agent.m_Walker.reset();
}

void Navigation::Advance(float seconds) {
    if (m_AreasChanged) Rebuild();
    // WalkStraight divides by the seconds, so a step of zero must stop here.
    if (seconds <= 0 || m_Agents.empty()) return;
    if (m_Crowd) {
        for (NavAgent* agent : m_Agents) agent->Instruct(*m_Crowd);
        m_Crowd->Advance(seconds);
    }
    for (NavAgent* agent : m_Agents) {
        if (agent->m_Walker) {
            agent->Follow(*m_Crowd, seconds);
        } else {
            agent->WalkStraight(seconds);
        }
    }
}

void Navigation::Rebuild() {
    m_AreasChanged = false;
    m_Crowd.reset();
    // Walker numbers belong to the crowd just dropped. Instruct adds each agent to the new one
    // where its object stands.
    for (NavAgent* agent : m_Agents) agent->m_Walker.reset();

    std::vector<Footprint> grounds;
    std::vector<Footprint> obstacles;
    for (const NavArea* area : m_Areas) {
        (dynamic_cast<const NavGround*>(area) ? grounds : obstacles).push_back(area->GetFootprint());
    }
    if (!grounds.empty()) m_Crowd = std::make_unique<Crowd>(grounds, obstacles, kClearance);
}

}  // namespace Engine
