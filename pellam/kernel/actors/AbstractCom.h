#pragma once

#include "engine/scene/SceneObject.h"
#include "pellam/Common.h"

namespace Pellam {

class AbstractActor;

// Values of comOrder. The highest is updated first.
namespace ComOrderDefine {

inline constexpr int FIRST = 0;
inline constexpr int DEFAULT = 100;
inline constexpr int LAST = 9999;

}  // namespace ComOrderDefine

// One part of an actor, which wakes, starts, updates and destroys it. Derive from AbstractCom or AbstractMonoCom.
class ICom {
public:
    virtual ~ICom() = default;

    // Null before it is woken and after it is destroyed.
    Handle<AbstractActor> actor() const { return m_Actor; }
    virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

    virtual void AwakeCom(Handle<AbstractActor> actor);
    virtual void OnComStart() {}
    virtual void OnComUpdate(float /*dt*/) {}
    virtual void OnComLateUpdate(float /*dt*/) {}
    virtual void DestroyCom();

    // The actor never calls these; they are for whoever switches the part on and off.
    virtual void OnComEnable() {}
    virtual void OnComDisable() {}

protected:
    virtual void OnActorBind(Handle<AbstractActor> /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    Handle<AbstractActor> m_Actor;
};

// A part that is a plain object. Its actor owns it and gives it its per-frame calls.
class AbstractCom : public Base::Tracked, public ICom {};

// A part that is a component on the actor's own object. Its per-frame calls come from the engine, through OnUpdate;
// OnComUpdate and OnComLateUpdate throw.
class AbstractMonoCom : public Engine::Component, public ICom {
public:
    void OnComUpdate(float dt) override;
    void OnComLateUpdate(float dt) override;
    // Destroys the component too.
    void DestroyCom() override;
};

// Marks the parts that an AbstractModuleMgr indexes by name.
class IModule {
public:
    virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};

class AbstractMonoModule : public AbstractMonoCom, public IModule {};

}  // namespace Pellam
