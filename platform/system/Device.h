#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Facts about the machine that the game runs on. Main thread only.
namespace Platform::Device {

// Such as "Linux x86_64".
std::string GetModel();
// 32 hexadecimal digits that stay the same between runs and tell nothing about the machine.
std::string GetUniqueId();

// Whether an interface other than the loopback has an address. Always true in a simulated run.
bool IsNetworkReachable();
// The first IPv4 address of the machine's own name. Looking it up may block.
std::optional<std::string> FindOwnIPv4();

// In bytes.
struct MemoryUse {
    std::int64_t reserved = 0;   // All that the process holds.
    std::int64_t allocated = 0;  // The heap's blocks in use, and the large ones mapped beside it.
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
};
MemoryUse GetMemoryUse();

// Landscape turns with the phone, between its two sides. A desktop window keeps the shape its user gave it.
enum class Orientation { Portrait, Landscape };
void RequestOrientation(Orientation orientation);
Orientation GetRequestedOrientation();

}  // namespace Platform::Device
