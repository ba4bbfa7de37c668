#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "pellam/kernel/EventSystem.h"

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
    virtual void UnRegisterEvent() { m_Events.UnRegisterAll(); }
    // The state is entered before this returns, and may by then have passed on to another.
    virtual void ChangeState(std::shared_ptr<EntityStateBase> state);
    virtual void Tick(float delayTime);

    int entityID() const { return m_EntityId; }
    void SetEntityID(int id) { m_EntityId = id; }

protected:
    void OnDestroy() override;

    void Listen(EventID id, OnEvent handler);
    // Whether an event names this entity first, and has at least that many arguments.
    bool IsAboutMe(const Args& args, std::size_t count = 1) const;

    std::shared_ptr<EntityStateBase> m_State;
    Handle<EntityRender> m_Render;

private:
    int m_EntityId = Define::INVALID_ID;
    EventRegisterHelper m_Events;
};

}  // namespace Torvane::Game
