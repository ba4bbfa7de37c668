#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "pellam/kernel/actors/AbstractCom.h"

namespace Pellam {

class EventSystem;

// A component made of parts, at most one of each class, which it takes through its own life. Every walk over them
// goes from the last added to the first, and a part that comes late catches up at once. Parts may add and remove
// others from any hook. An exception in a hook ends that walk.
class AbstractActor : public Engine::Component {
public:
    // A second part of the same class is refused with a warning, and left alone.
    void AddCom(std::shared_ptr<AbstractCom> com) { Add({com.get(), com}); }
    void AddCom(Handle<AbstractMonoCom> com) { Add({com}); }

    template <class T>
    Handle<T> AddCom() {
        const auto com = std::make_shared<T>();
        AddCom(com);
        return com.get();
    }
    template <class T>
    Handle<T> AddMonoCom() {
        const Handle<T> com = Object().AddComponent<T>();
        AddCom(com);
        return com;
    }

    // The newest part that is a T, or whose class is exactly `type`.
    template <class T>
    Handle<T> GetCom() const {
        return FindNewest(&Engine::Detail::IsA<T, ICom>).template As<T>();
    }
    Handle<ICom> GetCom(const std::type_info& type) const;

    // A plain part stays in memory until the frame ends, so it may remove itself.
    void RemoveCom(Handle<ICom> com);
    template <class T>
    void RemoveCom() {
        RemoveCom(FindNewest(&Engine::Detail::IsA<T, ICom>));
    }

    void ProcessAllCom(const std::function<void(ICom&)>& process);

    // The actor's private bus.
    EventSystem* eventSystem();

protected:
    // Each runs before the same step of the parts, but OnActorDestroy after it. Add plain parts in OnActorAwake.
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(Handle<ICom> /*com*/) {}
    virtual void OnRemoveCom(Handle<ICom> /*com*/) {}

    // A subclass that overrides one of these calls it too.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    enum class Stage { Added, Awake, Started };

    struct Part {
        Handle<ICom> com;
        std::shared_ptr<AbstractCom> owned;  // Null for a component, which its object owns.
        Stage stage = Stage::Added;
    };

    void Add(Part part);
    Part* Find(const Handle<ICom>& com);
    Handle<ICom> FindNewest(const std::function<bool(const ICom&)>& test) const;
    void Advance(Handle<ICom> com, Stage stage);
    void AdvanceAll(Stage stage);
    void UpdateAll(void (ICom::*update)(float));

    std::vector<Part> m_ComponentList;
    std::vector<Handle<ICom>> m_UpdateComList;  // The plain parts, by rising comOrder.
    Stage m_Stage = Stage::Added;
    std::shared_ptr<EventSystem> m_EventSystem;
};

// An actor that also finds its modules by the simple names of their classes. A name stays taken even after its
// module has been removed.
class AbstractModuleMgr : public AbstractActor {
public:
    Handle<IModule> GetModule(std::string_view name) const;

protected:
    virtual void OnModuleRegister(Handle<IModule> /*module*/) {}

    void OnAddCom(Handle<ICom> com) override;

private:
    std::map<std::string, Handle<IModule>, std::less<>> m_ModuleMgrMap;
};

}  // namespace Pellam
