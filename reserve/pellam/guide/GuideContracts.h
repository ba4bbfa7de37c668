#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <memory>

#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Events.h"
#include "pellam/kernel/Run.h"

// What guide data can name, and the game can add to. All of them are held by std::shared_ptr and can own delegates.
// Parameters are texts, or run-time parameters (see GuideParam). SetParam runs once, after the making, and only for
// an item that has a ":".
namespace Pellam {

class GuideStep;

// A condition that a guide or a step waits for.
class ITrigger : public std::enable_shared_from_this<ITrigger> {
public:
    using Listener = Run<bool /*ready*/, ITrigger&>;

    virtual ~ITrigger() = default;

    // It may be asked at any time, also before Start and after Stop.
    virtual bool isReady() = 0;
    virtual void SetParam(const Args& /*param*/) {}
    // From now until Stop, `l` hears whenever the condition may have changed.
    virtual void Start(Listener l) = 0;
    virtual void Stop() = 0;
};

// Something that a step does while it is active. It runs again whenever the step's triggers hold again.
class AbstractGuideCommand : public std::enable_shared_from_this<AbstractGuideCommand> {
public:
    virtual ~AbstractGuideCommand() = default;

    std::shared_ptr<GuideStep> guideStep() const { return m_GuideStep.lock(); }
    void SetGuideStep(std::weak_ptr<GuideStep> step) { m_GuideStep = std::move(step); }

    virtual void SetParam(const Args& /*pv*/) {}
    // Each does nothing when repeated. An exception in a hook is logged, and the step goes on.
    void Start();
    void Finish(bool forceClean);

protected:
    virtual void OnStart() {}
    // `forceClean` is true when the step's triggers stopped holding, and false when the step has ended.
    virtual void OnFinish(bool /*forceClean*/) {}

    // Completes the step, which finishes all its commands.
    void FinishStep();
    bool isRunning() const { return m_IsRunning; }
    // Listens on the global bus until the command finishes.
    template <BusEvent E>
    void Listen(Events::Listener<E> listener) {
        m_Listeners.Listen<E>(std::move(listener));
    }
    template <class P, class M>
    requires BusEvent<Events::EventOfMethod<M>>
    void Listen(const P& owner, M method) { m_Listeners.Listen(owner, method); }
    // For a command that hears several ids with one handler.
    void ListenRaw(EnumKey event, OnEvent handler) { m_Listeners.ListenRaw(event, std::move(handler)); }
    // Names the command's class.
    void WarnInvalidParam() const;

private:
    std::weak_ptr<GuideStep> m_GuideStep;
    bool m_IsRunning = false;
    Subscriptions m_Listeners{EventSystem::S()};
};

// An object that a row's common parameters describe.
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;

    virtual void SetParam(const Args& param) = 0;
};

class IUINodeFinder {
public:
    virtual ~IUINodeFinder() = default;

    // Null when the object isn't there.
    virtual Handle<SceneObject> FindNode(bool search) = 0;
};

// Reads parameters without ever failing.
namespace GuideParam {

// Empty when it is missing or no text.
std::string Text(const Args& param, std::size_t index);
// `fallback` when it is missing.
bool Flag(const Args& param, std::size_t index, bool fallback);
// Null when it is missing or no finder.
std::shared_ptr<IUINodeFinder> Finder(const Args& param, std::size_t index);
// Three numbers with "|" between them.
Vector3 Offset(const Args& param, std::size_t index);
// What a finder that may be null finds.
Handle<SceneObject> Find(const std::shared_ptr<IUINodeFinder>& finder, bool search = false);

}  // namespace GuideParam
}  // namespace Pellam
