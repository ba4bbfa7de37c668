/*
 * Registers the navigation components and a system that advances the shared Navigation by the
 * frame's time step.
 */
#include "engine/navigation/Register.h"

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

void RegisterNavigation() {
    RegisterComponents<NavAgent, NavGround, NavObstacle>();
    App::AddSystem(Phase::Navigation, [] { Navigation::Get().Advance(Time::Delta()); });
}

}  // namespace Engine
