/*
 * Moves a resource between waiting, loading and ready, and tells its listeners how a load ended.
 * PostLoad hands the resource to ResMgr as a routine task; StartIEnumeratorTask then runs
 * LoadOverFrames, which can end through FinishLoad or OnResLoadFaild. Both change the state before
 * notifying, so listeners already see the outcome in resState.
 */
#include "pellam/resources/AbstractRes.h"

#include <ranges>
#include <utility>

#include "pellam/resources/LoaderStrategies.h"
#include "pellam/resources/ResMgr.h"

namespace Pellam {

void AbstractRes::SetResState(eResState state) {
    m_ResState = state;
    if (isReady(state)) NotifyResEvent(true);
}

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return isReady(m_ResState) ? 1 : 0;
}

void AbstractRes::Listen(Listeners& listeners, ResListener listener) {
    if (!listener) return;
    if (isReady(m_ResState)) {
        listener(true, *this);
    } else {
        listeners.push_back(std::move(listener));
    }
}

void AbstractRes::Forget(Listeners& listeners, const ResListener& listener) {
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    // The expression turns the reverse iterator into a forward one at the same element. Forgetting
    // a in the list a, b, a removes the last one.
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

void AbstractRes::NotifyResEvent(bool result) {
    // Each call is guarded, or one user's fault would leave every loader of this resource waiting.
    for (Listeners* listeners : {&m_ResListener, &m_LoaderListener}) {
        // The list is emptied before the calls, so a listener that registers again after a failure
        // waits for the next load and isn't called twice for this one.
        for (const ResListener& listener : std::exchange(*listeners, {})) ERunner::Run(listener, result, *this);
    }
}

void AbstractRes::OnResLoadFaild() {
    m_ResState = eResState::kWaiting;
    NotifyResEvent(false);
}

bool AbstractRes::FinishLoad(std::shared_ptr<Engine::Asset> asset, const std::string& error) {
    if (!asset) {
        Log::e(error);
        OnResLoadFaild();
        return false;
    }
    // Must come before the state change, which calls listeners that may read the asset.
    m_Asset = std::move(asset);
    SetResState(eResState::kReady);
    return true;
}

bool AbstractRes::ReleaseRes() {
    m_ResListener.clear();
    m_LoaderListener.clear();
    if (m_ResState == eResState::kLoading) return false;
    if (isReady(m_ResState)) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::OnZeroRef() {
    // ReleaseRes clears the listeners even when it then refuses, so this check keeps them for a
    // load still under way.
    if (m_ResState != eResState::kLoading) ReleaseRes();
}

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_ResListener.clear();
}

bool AbstractRes::IsDependResLoadFinish() const {
    // A dependency that isn't registered counts as unfinished; an empty list counts as finished.
    return std::ranges::all_of(GetDependResList(), [](const std::string& name) {
        const auto dependency = ResMgr::S()->GetRes(name);
        return dependency && isReady(dependency->resState());
    });
}

void AbstractRes::HoldDependRes() const {
    for (const std::string& name : GetDependResList() | std::views::reverse) {
        if (const auto dependency = ResMgr::S()->GetRes(name)) dependency->AddRef();
    }
}

void AbstractRes::UnHoldDependRes() const {
    for (const std::string& name : GetDependResList() | std::views::reverse) {
        if (const auto dependency = ResMgr::S()->GetRes(name)) dependency->SubRef();
    }
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    // Here *this has the base type, which selects the IRes overload. A subclass has to override
    // this method to reach the overload for its own type.
    strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

void AbstractRes::PostLoad() {
    // Set on queueing, not when the routine starts, so that CheckLoadAble already turns away a
    // second load.
    SetResState(eResState::kLoading);
    ResMgr::S()->PostIEnumeratorTask(shared_from_this());
}

Engine::Routine AbstractRes::StartIEnumeratorTask(Run<> finishCallback) {
    // Lives in the coroutine frame and keeps the resource alive across suspensions.
    const auto self = shared_from_this();
    if (refCount() <= 0) {
        OnResLoadFaild();
    } else {
        co_await LoadOverFrames();
    }
    finishCallback();
}

Engine::Routine AbstractRes::LoadOverFrames() { co_return; }

Engine::Routine AbstractRes::Await(std::shared_ptr<const Engine::AsyncOperation> request) {
    m_Request = request;
    co_await request;
    // Otherwise the next load would begin by showing the old request's progress.
    m_Request = nullptr;
}

}  // namespace Pellam
