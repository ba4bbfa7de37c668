#pragma once

#include <deque>

#include "pellam/kernel/Singleton.h"
#include "pellam/resources/update/ResPackageHandler.h"

namespace Pellam {

// Updates several packages: it checks all of them together, and then updates one after another. A check or an update
// that is asked for while either is running is refused with a warning.
class ResUpdateMgr final : public TSingleton<ResUpdateMgr> {
public:
    ResPackageHandler& AddPackage(ResPackage package) { return m_UpdatePackageList.emplace_back(std::move(package)); }

    // The listener hears whether any package needs an update.
    void CheckUpdate(Run<bool> listener);
    // The listener hears whether all of those got it.
    void StartUpdate(Run<bool> listener);
    bool isUpdateing() const { return m_IsUpdateing; }

private:
    bool RefuseWhileBusy() const;
    bool AnyNeedsUpdate() const;
    void OnPackageChecked();
    void TryStartNextUpdate();

    std::deque<ResPackageHandler> m_UpdatePackageList;
    Run<bool> m_Listener;
    size_t m_PendingChecks = 0;
    size_t m_UpdateIndex = 0;
    bool m_IsUpdateing = false;
    bool m_HasFailure = false;
};

}  // namespace Pellam
