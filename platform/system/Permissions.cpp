/*
 * Keeps the granted permissions in a set in memory, so a new object starts with none. A request
 * queues one main-thread task for each permission, and the task records the grant before it calls
 * the listener, so IsGranted already answers true inside the callback.
 */
#include "platform/system/Permissions.h"

#include <set>

#include "platform/MainQueue.h"

namespace Platform {
namespace {

class DesktopPermissions final : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override { return m_Granted.contains(permission); }

    void Request(const std::vector<std::string>& permissions, Listener listener) override {
        for (const std::string& permission : permissions) {
            RunOnMainThread([this, permission, listener] {
                m_Granted.insert(permission);
                listener(permission, PermissionAnswer::Granted);
            });
        }
    }

private:
    std::set<std::string> m_Granted;
};

}  // namespace

std::unique_ptr<Permissions> Permissions::CreateStandIn() { return std::make_unique<DesktopPermissions>(); }

}  // namespace Platform
