#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"

namespace Torvane::Game {

class EntityBase;

// What shows an entity: a component on its object or below it.
class EntityRender : public Engine::Component {
public:
    void SetContext(Handle<EntityBase> context);
    virtual void ShowRender() {}

protected:
    Handle<EntityBase> m_Context;
};

// One stay of an entity in one state. Each transition makes a new one, and the old one is dropped without notice.
class EntityStateBase : public std::enable_shared_from_this<EntityStateBase> {
public:
    virtual ~EntityStateBase() = default;

    // Gives the state its entity and enters it.
    void SetContext(Handle<EntityBase> context);
    virtual void InitState() = 0;
    virtual void Tick(float delayTime) = 0;

protected:
    Handle<EntityBase> m_Context;
};

// An actor of the shooting battle. Init makes it join EntityMgr: from then on it has an id, by which events address
// it, and it is ticked every frame until its object is destroyed.
class EntityBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<EntityBase>& fields) { fields.Optional("m_Render", &EntityBase::m_Render); }

    // A subclass's own set-up calls this first.
    virtual void Init();
    virtual void RegisterEvent() {}
    // Ends everything that was given to Listen.
    virtual void UnRegisterEvent() { m_Events.Clear(); }
    // The state is entered before this returns, and may by then have passed on to another.
    virtual void ChangeState(std::shared_ptr<EntityStateBase> state);
    virtual void Tick(float delayTime);

    int entityID() const { return m_EntityId; }
    void SetEntityID(int id) { m_EntityId = id; }

protected:
    void OnDestroy() override;

    // Until UnRegisterEvent: Listen(this, &Role::OnSomething), or a listener of the event named.
    template <BusEvent E>
    void Listen(Events::Listener<E> listener) {
        m_Events.Listen<E>(std::move(listener));
    }
    template <class P, class M>
    requires BusEvent<Events::EventOfMethod<M>>
    void Listen(const P& owner, M method) { m_Events.Listen(owner, method); }
    // Whether an event names this entity.
    bool IsAboutMe(int entity) const { return entity == m_EntityId; }

    std::shared_ptr<EntityStateBase> m_State;
    Handle<EntityRender> m_Render;

private:
    int m_EntityId = Define::INVALID_ID;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
