/*
 * Answers questions about the machine from system calls, the C library and the engine, afresh at
 * each call. The requested orientation is the exception: it is only stored here and handed back.
 */
#include "platform/system/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>

#include <memory>

#include "base/Hash.h"
#include "engine/app/App.h"
#include "platform/bridge/Phone.h"

namespace Platform::Device {
namespace {

Orientation s_Orientation = Orientation::Portrait;

utsname GetSystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string GetModel() {
    const utsname names = GetSystemNames();
    return std::string(names.sysname) + " " + names.machine;
}

std::string GetUniqueId() {
    try {
        // Hashing gives the id its fixed length and keeps the setting itself out of it.
        return Base::Md5Hex(Phone::GetSecureSetting("android_id"));
    } catch (const std::exception&) {
        // Steady too, though no longer unique. Whoever asks for the secure id itself hears of the failure.
        return Base::Md5Hex(GetModel());
    }
}

bool IsNetworkReachable() {
    ifaddrs* list = nullptr;
    // If the interfaces can't be listed, the network counts as reachable.
    if (Engine::App::IsSimulated() || getifaddrs(&list) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isLive = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

std::optional<std::string> FindOwnIPv4() {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* list = nullptr;
    if (getaddrinfo(GetSystemNames().nodename, nullptr, &hints, &list) != 0) return std::nullopt;
    char text[INET_ADDRSTRLEN] = {};
    // The hints ask for IPv4 alone, so the cast holds. The text is copied out before the list is
    // freed.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(list->ai_addr)->sin_addr, text, sizeof(text));
    freeaddrinfo(list);
    return text;
}

MemoryUse GetMemoryUse() {
    // Large blocks are mapped outside the arena. With an arena of 10 MB, 6 MB of it in use and 5
    // MB mapped, allocated is 11 MB and may thus exceed heapSize.
    const auto heap = mallinfo2();
    return {.reserved = static_cast<std::int64_t>(Engine::App::GetResidentBytes()),
            .allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapSize = static_cast<std::int64_t>(heap.arena),
            .heapUsed = static_cast<std::int64_t>(heap.uordblks)};
}

void RequestOrientation(Orientation orientation) { s_Orientation = orientation; }

Orientation GetRequestedOrientation() { return s_Orientation; }

}  // namespace Platform::Device
