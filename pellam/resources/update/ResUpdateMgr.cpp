/*
 * Drives the package handlers: a check starts all of them and counts their answers down, while an
 * update walks the list by index, each handler's callback starting the next. Both use the same
 * listener, so only one may run at a time.
 */
#include "pellam/resources/update/ResUpdateMgr.h"

#include <utility>

namespace Pellam {

bool ResUpdateMgr::RefuseWhileBusy() const {
    const bool isBusy = m_IsUpdateing || m_PendingChecks > 0;
    if (isBusy) Log::w("ResUpdateMgr is Working.");
    return isBusy;
}

bool ResUpdateMgr::AnyNeedsUpdate() const {
    return std::ranges::any_of(m_UpdatePackageList, &ResPackageHandler::needUpdate);
}

void ResUpdateMgr::CheckUpdate(Run<bool> listener) {
    // A refused listener is dropped without being called.
    if (RefuseWhileBusy()) return;
    m_Listener = std::move(listener);
    // The extra one is this call's own, so that the answer comes after every check has started, and also without any.
    m_PendingChecks = m_UpdatePackageList.size() + 1;
    for (ResPackageHandler& handler : m_UpdatePackageList) {
        handler.CheckUpdateList({this, [this](ResPackageHandler&) { OnPackageChecked(); }});
    }
    OnPackageChecked();
}

void ResUpdateMgr::OnPackageChecked() {
    // With two packages the count starts at 3, and whichever call brings it to 0 gives the answer.
    if (--m_PendingChecks == 0) std::exchange(m_Listener, nullptr)(AnyNeedsUpdate());
}

void ResUpdateMgr::StartUpdate(Run<bool> listener) {
    if (RefuseWhileBusy()) return;
    m_Listener = std::move(listener);
    m_IsUpdateing = true;
    m_HasFailure = false;
    m_UpdateIndex = 0;
    TryStartNextUpdate();
}

void ResUpdateMgr::TryStartNextUpdate() {
    while (m_UpdateIndex < m_UpdatePackageList.size()) {
        // The index moves on before the update starts, because the callback goes on from it.
        ResPackageHandler& handler = m_UpdatePackageList[m_UpdateIndex++];
        if (!handler.needUpdate()) continue;
        return handler.StartUpdate({this, [this](ResPackageHandler& updated) {
                                        // One failure is remembered but doesn't stop the packages
                                        // after it.
                                        m_HasFailure |= !updated.updateResult();
                                        TryStartNextUpdate();
                                    }});
    }
    m_IsUpdateing = false;
    std::exchange(m_Listener, nullptr)(!m_HasFailure);
}

}  // namespace Pellam
