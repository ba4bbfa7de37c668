#pragma once

#include <memory>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/net/Protocol.h"
#include "platform/net/WebSocket.h"

namespace Pellam {

// Keeps one connection to a game server. It answers heartbeats, reconnects a second after every error, and reports
// on the event bus: OnWebSocketOpen, OnWebsocketStringMsg, OnWebsocketError, and OnWebsocketBinaryRecv with a
// ByteArray for MessageProtocol::decode.
class WebsocketMgr : public TMonoSingleton<WebsocketMgr> {
public:
    // Does nothing while a connection exists. An empty address means the last one, or else the app's setting.
    void Connect(const std::string& uri = {});
    void ReConnect();
    // Closes the connection, silently. A reconnect that is already waiting still happens.
    void DestroySocket() { m_Websocket.reset(); }
    // Closes it for good.
    void Destroy();

    // Without a connection these do nothing. A command or a body that can't be framed throws, and nothing is sent.
    void SendMsg(const std::string& msg);
    void SendMsg(int flag, int mainid, int subid, ByteView body);
    void SendMsg(std::string_view protoal, ByteView body);
    void SendNotify(std::string_view protoal, ByteView body);

protected:
    void OnDestroy() override { Destroy(); }

private:
    std::uint32_t TakeMessageId();
    void SendData(ByteView message);
    void OnBinary(const ByteArray& frame);

    std::unique_ptr<Platform::WebSocket> m_Websocket;
    std::uint32_t m_Mid = 0;
    int m_ConcentCount = 0;
    std::string m_CacheUri;
    int m_ReconnectTimer = Timer::kNone;
};

// Bases for an application's own ends of a connection.
class AbstractClient : public Engine::Component {};
class AbstractServer : public Engine::Component {};

}  // namespace Pellam
