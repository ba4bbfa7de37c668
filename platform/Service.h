#pragma once

#include <memory>
#include <utility>

namespace Platform {

// The access point of one outside service. `Interface` derives from it and supplies `CreateStandIn()`, which makes
// the desktop's version on first use; a port, or a test, installs its own beforehand. Main thread only.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!s_Current) s_Current = Interface::CreateStandIn();
        return *s_Current;
    }

    // Replaces the service, destroying the one in use.
    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        auto service = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& result = *service;
        s_Current = std::move(service);
        return result;
    }

private:
    static inline std::unique_ptr<Interface> s_Current;
};

}  // namespace Platform
