/*
 * Sets a part's actor before its wake hooks run, and makes actor-driven updates of a component
 * throw.
 */
#include "pellam/kernel/actors/AbstractCom.h"

#include <stdexcept>

namespace Pellam {

void ICom::AwakeCom(Handle<AbstractActor> actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void ICom::DestroyCom() {
    OnComDestroy();
    // Cleared last, so that OnComDestroy can still reach the actor.
    m_Actor = nullptr;
}

void AbstractMonoCom::OnComUpdate(float /*dt*/) { throw std::logic_error("A component is updated by the engine"); }

void AbstractMonoCom::OnComLateUpdate(float dt) { AbstractMonoCom::OnComUpdate(dt); }

void AbstractMonoCom::DestroyCom() {
    ICom::DestroyCom();
    Engine::Destroy(Handle<Component>(this));
}

}  // namespace Pellam
