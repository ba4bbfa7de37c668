#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "base/TypeName.h"
#include "pellam/Common.h"
#include "pellam/kernel/EnumKey.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

// One state of an entity. T is how the entity is passed around: a handle or a pointer.
template <class T>
class FSMState : public Base::Tracked {
public:
    virtual std::string stateName() const { return Base::SimpleTypeName(typeid(*this)); }

    virtual void Enter(T /*entity*/) {}
    virtual void Execute(T /*entity*/, float /*dt*/) {}
    virtual void Exit(T /*entity*/) {}
    virtual void OnMsg(T /*entity*/, int /*key*/, const Args& /*args*/) {}
};

// Makes states by key, and keeps one of each unless it is told to always create.
template <class T>
class FSMStateFactory {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using StateCreator = Delegate<State()>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    // A second creator for a key throws std::invalid_argument.
    void RegisterCreator(EnumKey key, StateCreator creator) {
        if (!creator) return Log::e("Can not register null State Creator.");
        m_HadCreators = true;
        if (!m_CreatorMap.emplace(key.value(), std::move(creator)).second) {
            throw std::invalid_argument("There is a state creator for " + key.ToString() + " already");
        }
    }
    void UnRegisterCreator(EnumKey key) { m_CreatorMap.erase(key.value()); }

    // A key that has a state keeps it.
    void RegisterState(EnumKey key, State state) {
        if (state) m_StateCache.emplace(key.value(), std::move(state));
    }

    // Null for a key without a creator. A state that is forced isn't kept.
    State GetState(EnumKey key, bool forceCreate = false) {
        if (forceCreate || m_AlwaysCreate) return Create(key);
        if (State cached = GetStateFromCache(key)) return cached;
        const State state = Create(key);
        RegisterState(key, state);
        return state;
    }

    State GetStateFromCache(EnumKey key) const {
        const auto found = m_StateCache.find(key.value());
        return found == m_StateCache.end() ? nullptr : found->second;
    }

private:
    State Create(EnumKey key) const {
        if (const auto found = m_CreatorMap.find(key.value()); found != m_CreatorMap.end()) return found->second();
        // A factory that is only ever given its states has nothing to complain of.
        if (m_HadCreators) Log::w("Not Find State Creator For: {0}", key);
        return nullptr;
    }

    std::unordered_map<int, State> m_StateCache;
    std::unordered_map<int, StateCreator> m_CreatorMap;
    bool m_AlwaysCreate;
    bool m_HadCreators = false;
};

// Runs an entity's current state, and a global one that is executed ahead of it. A state may replace itself from
// Enter or Execute.
template <class T>
class FSMStateMachine {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using Factory = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
    virtual ~FSMStateMachine() = default;

    const State& currentState() const { return m_CurrentState; }
    const State& previousState() const { return m_PreviousState; }
    const State& globalState() const { return m_GlobalState; }
    const Factory& stateFactory() const { return m_StateFactory; }
    void SetStateFactory(Factory factory) { m_StateFactory = std::move(factory); }
    // A machine that isn't running executes nothing, but still changes state.
    bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running) { m_IsRunning = running; }

    // Drops the states without exiting them.
    void ResetStateMachine(T entity, Factory factory) {
        m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
        m_Entity = std::move(entity);
        m_StateFactory = std::move(factory);
    }

    void SetCurrentState(State state) {
        if (state == m_CurrentState) return Log::i("Change To SameState!");
        if (const State old = m_CurrentState) {
            old->Exit(m_Entity);
            m_PreviousState = old;
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }
    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    // The same state again is exited and entered.
    void SetGlobalState(State state) {
        if (const State old = m_GlobalState) old->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    State GetStateFromFactory(EnumKey key, bool forceCreate = false) const {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    // A key without a state changes nothing.
    void SetCurrentStateByID(EnumKey key, bool forceCreate = false) {
        if (State state = GetStateFromFactory(key, forceCreate)) return SetCurrentState(std::move(state));
        Log::w("Not Find State By ID:{0}", key);
    }
    void SetGlobalStateByID(EnumKey key, bool forceCreate = false) {
        if (State state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (const State state = m_GlobalState) state->Execute(m_Entity, dt);
        if (const State state = m_CurrentState) state->Execute(m_Entity, dt);
    }

    // A subclass decides which states get a message.
    virtual void SendMsg(int /*key*/, const Args& /*args*/) {}

protected:
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

    T m_Entity;

private:
    State m_CurrentState;
    State m_PreviousState;
    State m_GlobalState;
    Factory m_StateFactory;
    bool m_IsRunning = true;
};

// Names an edge between two states.
template <class T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string source, std::string target)
        : m_SourceStateName(std::move(source)), m_TargetStateName(std::move(target)) {}

    const std::string& sourceStateName() const { return m_SourceStateName; }
    const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

}  // namespace Pellam
