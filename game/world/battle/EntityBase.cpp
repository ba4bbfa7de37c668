/*
 * Joins a component to EntityMgr and to its events until its object is destroyed, and passes each
 * tick on to the state it is in.
 */
#include "game/world/battle/EntityBase.h"

#include "game/events/Events.h"
#include "game/world/battle/EntityMgr.h"

namespace Torvane::Game {

void EntityRender::SetContext(Handle<EntityBase> context) {
    m_Context = context;
    ShowRender();
}

void EntityStateBase::SetContext(Handle<EntityBase> context) {
    m_Context = context;
    InitState();
}

void EntityBase::Init() {
    EntityMgr::S()->RegisterEntity(this);
    RegisterEvent();
}

void EntityBase::ChangeState(std::shared_ptr<EntityStateBase> state) {
    // The state is stored before it is entered, so a successor that its InitState chooses isn't
    // overwritten.
    m_State = state;
    state->SetContext(this);
}

void EntityBase::Tick(float delayTime) {
    // The copy keeps a state alive while it replaces itself.
    if (const std::shared_ptr<EntityStateBase> state = m_State) state->Tick(delayTime);
}

void EntityBase::OnDestroy() {
    EntityMgr::S()->UnRegisterEntity(this);
    UnRegisterEvent();
}

}  // namespace Torvane::Game
