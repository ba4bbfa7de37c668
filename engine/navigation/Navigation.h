#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"

namespace Engine {

// Joins the enabled areas and agents into one crowd, and moves it once a frame. Only this folder uses it.
class Navigation {
public:
    static Navigation& Get();

    void Add(NavArea& area);
    void Remove(NavArea& area);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    void Advance(float seconds);

private:
    void Rebuild();

    std::vector<NavArea*> m_Areas;
    std::vector<NavAgent*> m_Agents;
    std::unique_ptr<Crowd> m_Crowd;  // Null while there is no ground.
    bool m_AreasChanged = false;
};

}  // namespace Engine
