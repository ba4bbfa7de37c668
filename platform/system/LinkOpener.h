#pragma once

#include <memory>
#include <string>

#include "platform/Service.h"

namespace Platform {

// Opens web pages and store pages in the apps that the system has for them. No shell is involved.
class LinkOpener : public Service<LinkOpener> {
public:
    static std::unique_ptr<LinkOpener> CreateStandIn();

    // The address may come from outside. Anything but http, https and the stores' schemes, and any address with
    // blanks or control characters, is refused with a warning.
    bool Open(const std::string& address);

protected:
    virtual void Launch(const std::string& address) = 0;
};

}  // namespace Platform
