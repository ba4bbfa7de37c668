#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

// Holds the started routines and resumes them, in the order they were started. A stopped routine is only marked;
// Sweep frees it, at a moment when none is running.
class RoutineRunner {
public:
    RoutineHandle Start(const Component& host, Routine routine);
    void StopAllOf(const Component& host);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Sweep();

private:
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

}  // namespace Engine
