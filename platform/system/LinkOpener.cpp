/*
 * Checks an address before any platform gets to open it. Open lets through plain web and store
 * addresses and passes them to Launch, which on the desktop tries the browser or else writes a
 * line to the console.
 */
#include "platform/system/LinkOpener.h"

#include <algorithm>
#include <array>

#include "base/Console.h"
#include "base/Text.h"
#include "engine/app/App.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 2> kWebSchemes{"http://", "https://"};
constexpr std::array<std::string_view, 2> kStoreSchemes{"market://", "itms-apps://"};

bool HasScheme(const std::string& address, std::span<const std::string_view> schemes) {
    const std::string lowered = Base::ToLower(address);
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); });
}

// A desktop has a browser but no store.
class DesktopLinkOpener final : public LinkOpener {
    void Launch(const std::string& address) override {
        if (HasScheme(address, kWebSchemes) && Engine::App::OpenAddress(address)) return;
        Base::Console::Info("A phone would open " + address);
    }
};

}  // namespace

std::unique_ptr<LinkOpener> LinkOpener::CreateStandIn() { return std::make_unique<DesktopLinkOpener>(); }

bool LinkOpener::Open(const std::string& address) {
    // Taken as unsigned, so that UTF-8 bytes don't count as control characters.
    const bool isPlain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    if (!isPlain || !(HasScheme(address, kWebSchemes) || HasScheme(address, kStoreSchemes))) {
        // Encoded, as a refused address may hold line breaks that would garble the console.
        Base::Console::Warning("Refused to open the address " + Base::PercentEncode(address));
        return false;
    }
    Launch(address);
    // Says that the address was accepted, not that something opened it: Launch reports nothing
    // back.
    return true;
}

}  // namespace Platform
