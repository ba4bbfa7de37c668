#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace Platform {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// The phone's run-time permissions. The desktop grants whatever is asked, in the next frame.
class Permissions : public Service<Permissions> {
public:
    using Listener = std::function<void(const std::string& permission, PermissionAnswer answer)>;

    static std::unique_ptr<Permissions> CreateStandIn();

    virtual bool IsGranted(const std::string& permission) const = 0;
    // The listener runs on the main thread, once for each permission.
    virtual void Request(const std::vector<std::string>& permissions, Listener listener) = 0;
};

}  // namespace Platform
