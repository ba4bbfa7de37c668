#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// All five must be set. They run on the main thread, and each may destroy the socket. After `onClosed` (the server
// closed in good order) or `onError`, nothing follows.
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onText;
    std::function<void(const std::vector<std::uint8_t>& data)> onBinary;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onError;
};

// A WebSocket connection that works on a thread of its own and pings an idle server. No call blocks. Frames sent
// while it is still connecting go out once it is open. Destroying it closes it, and no handler runs afterwards.
class WebSocket {
public:
    // Connects to a ws:// or wss:// address; with wss the certificate and the host name are verified.
    static std::unique_ptr<WebSocket> Open(const std::string& url, WebSocketHandlers handlers);
    // Drops every connection and ends the thread.
    static void StopAll();

    virtual ~WebSocket() = default;

    virtual void SendText(std::string text) = 0;
    virtual void SendBinary(const std::vector<std::uint8_t>& data) = 0;
};

}  // namespace Platform
