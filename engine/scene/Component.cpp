/*
 * Keeps the table that finds a component class by its name, and carries a component's requests to
 * its object and to the World. The component itself holds only flags: enabling, routines and
 * sleeping each end in a call to the World, which acts on them.
 */
#include "engine/scene/Component.h"

#include <map>
#include <stdexcept>

#include "base/Console.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Built at first use, so a registration during static initialisation finds it ready. It holds bare
// pointers, so each registered class must outlive its lookups.
std::map<std::string, const ComponentClass*, std::less<>>& Classes() {
    static std::map<std::string, const ComponentClass*, std::less<>> classes;
    return classes;
}

}  // namespace

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

void ComponentClass::Register(const ComponentClass& info) {
    // emplace leaves an entry that is already there, so registering the same object again does
    // nothing, and only a different one under that name throws.
    if (Classes().emplace(info.name, &info).first->second != &info) {
        throw std::logic_error("Two component classes are named " + info.name);
    }
}

std::string ComponentClass::NameOf(const std::type_info& type) { return Base::SimpleTypeName(type); }

Handle<SceneObject> Component::GetObject() const { return m_Object; }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    m_Object->MarkRestructured();
    // Before creation only the flag changes.
    if (m_Created) World::Get().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A dying component is refused silently, an inactive object with an error; both give an empty
    // handle.
    if (m_Dying) return {};
    if (!m_Object->IsActiveInHierarchy()) {
        Base::Console::Error(
            Base::Format("{0} can't start a routine: {1} is inactive", m_Class->name, m_Object->GetPath()));
        return {};
    }
    // Set before Start, which already runs the routine up to its first wait.
    m_HasRoutines = true;
    return World::Get().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { World::Get().GetRoutines().StopAllOf(*this); }

// An object has one watcher, so a later call from another component replaces the earlier one.
void Component::WatchLocalPosition() { m_Object->m_PositionWatcher = this; }

void Component::Sleep(Hook hook) { World::Get().SetAsleep(*this, hook, true); }

void Component::Wake(Hook hook) { World::Get().SetAsleep(*this, hook, false); }

// A class that doesn't override these is called once and then left out. So an override never calls them.
void Component::OnUpdate() { Sleep(Hook::Update); }
void Component::OnLateUpdate() { Sleep(Hook::LateUpdate); }

}  // namespace Engine
