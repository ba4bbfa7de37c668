/*
 * Turns the engine's calls on one component into the life of its parts. A part passes through
 * Added, Awake and Started in turn, and m_Stage holds the stage that the whole actor has reached,
 * to which a late part is advanced. One list holds the parts by age, the other just the plain ones
 * by update order. Since hooks may change both lists, the walks that call them use a copy or
 * search afresh after each hook.
 */
#include "pellam/kernel/actors/AbstractActor.h"

#include <algorithm>
#include <ranges>

#include "base/TypeName.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

void AbstractActor::Add(Part part) {
    const Handle<ICom> com = part.com;
    if (!com) return;
    if (GetCom(typeid(*com))) {
        Log::w("Already Add Component:{0}", Object().GetName());
        // So that the handle AddCom<T> returns is good for the caller's next line.
        Engine::App::KeepUntilFrameEnd(part.owned);
        return;
    }
    if (part.owned) {
        // Equal orders go after those already there, and the walk runs from the back, so of two
        // parts with order 100 the newer is updated first.
        const auto place = std::ranges::upper_bound(m_UpdateComList, com->comOrder(), {}, &ICom::comOrder);
        m_UpdateComList.insert(place, com);
    }
    m_ComponentList.push_back(std::move(part));
    OnAddCom(com);
    Advance(com, m_Stage);
}

Handle<ICom> AbstractActor::GetCom(const std::type_info& type) const {
    return FindNewest([&](const ICom& com) { return typeid(com) == type; });
}

void AbstractActor::RemoveCom(Handle<ICom> com) {
    const Part* part = Find(com);
    if (!part) return;
    // Held before the erase, which drops the actor's own reference. The part is off both lists
    // before its hooks run, so a nested removal of it does nothing.
    Engine::App::KeepUntilFrameEnd(part->owned);
    m_ComponentList.erase(m_ComponentList.begin() + (part - m_ComponentList.data()));
    std::erase(m_UpdateComList, com);
    OnRemoveCom(com);
    com->DestroyCom();
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom&)>& process) {
    // The copy shares ownership of the plain parts and fixes who is visited: parts added meanwhile
    // are left out, and Find skips those removed.
    const std::vector<Part> parts = m_ComponentList;
    for (const Part& part : parts | std::views::reverse) {
        if (Find(part.com)) process(*part.com);
    }
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S()->Allocate();
    return m_EventSystem.get();
}

void AbstractActor::OnCreate() {
    // These are listed before OnActorAwake adds its parts, so the latter, being newer, wake first.
    for (const Handle<AbstractMonoCom>& com : Object().GetComponents<AbstractMonoCom>()) AddCom(com);
    OnActorAwake();
    AdvanceAll(Stage::Awake);
}

void AbstractActor::OnStart() {
    OnActorStart();
    AdvanceAll(Stage::Started);
}

void AbstractActor::OnUpdate() { UpdateAll(&ICom::OnComUpdate); }

void AbstractActor::OnLateUpdate() { UpdateAll(&ICom::OnComLateUpdate); }

void AbstractActor::OnDestroy() {
    ProcessAllCom(&ICom::DestroyCom);
    for (const Part& part : m_ComponentList) Engine::App::KeepUntilFrameEnd(part.owned);
    m_ComponentList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

// Null also for a component that was destroyed behind the actor's back.
AbstractActor::Part* AbstractActor::Find(const Handle<ICom>& com) {
    const auto found = std::ranges::find(m_ComponentList, com, &Part::com);
    return com && found != m_ComponentList.end() ? &*found : nullptr;
}

Handle<ICom> AbstractActor::FindNewest(const std::function<bool(const ICom&)>& test) const {
    for (const Part& part : m_ComponentList | std::views::reverse) {
        if (part.com && test(*part.com)) return part.com;
    }
    return nullptr;
}

void AbstractActor::Advance(Handle<ICom> com, Stage stage) {
    // Find runs again each round because a hook may remove the part or make the vector move its
    // storage. The stage is raised before its hook, so a nested call can't run the hook twice.
    for (Part* part; (part = Find(com)) && part->stage < stage;) {
        if (part->stage == Stage::Added) {
            part->stage = Stage::Awake;
            com->AwakeCom(this);
        } else {
            part->stage = Stage::Started;
            com->OnComStart();
        }
    }
}

void AbstractActor::AdvanceAll(Stage stage) {
    // Searching afresh each time takes in the parts that the hooks add along the way.
    for (;;) {
        // A part whose component is gone must be passed over: Advance can't raise its stage, so
        // the loop would find it for ever.
        const auto behind = std::find_if(m_ComponentList.rbegin(), m_ComponentList.rend(),
                                         [stage](const Part& part) { return part.com && part.stage < stage; });
        if (behind == m_ComponentList.rend()) break;
        Advance(behind->com, stage);
    }
    m_Stage = stage;
}

void AbstractActor::UpdateAll(void (ICom::*update)(float)) {
    const float dt = Engine::Time::Delta();
    const std::vector<Handle<ICom>> coms = m_UpdateComList;
    for (const Handle<ICom>& com : coms | std::views::reverse) {
        if (Find(com)) (*com.*update)(dt);
    }
}

Handle<IModule> AbstractModuleMgr::GetModule(std::string_view name) const {
    const auto found = m_ModuleMgrMap.find(name);
    return found == m_ModuleMgrMap.end() ? nullptr : found->second;
}

// Add calls this before it wakes the module. A module whose name is taken stays a part of the
// actor and is only missing from the index.
void AbstractModuleMgr::OnAddCom(Handle<ICom> com) {
    const Handle<IModule> module = com.As<IModule>();
    if (!module) return;
    const std::string name = Base::SimpleTypeName(typeid(*com));
    if (m_ModuleMgrMap.emplace(name, module).second) {
        OnModuleRegister(module);
    } else {
        Log::e("ModuleMgr Already Add Module:{0}", name);
    }
}

}  // namespace Pellam
