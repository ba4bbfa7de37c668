/*
 * Owns the socket and its reconnect timer, and links them to the event bus. An outgoing command
 * gets an id, is framed as a message and then as a data package; an incoming frame loses its
 * package header and is either answered as a heartbeat or published. An error drops the socket and
 * schedules a new Connect to the remembered address, whereas a plain close just drops it.
 */
#include "pellam/sdk/net/WebsocketMgr.h"

#include "pellam/kernel/EventPayloads.h"
#include "pellam/save/AppConfig.h"

namespace Pellam {
namespace {

constexpr float kReconnectDelay = 1;
constexpr std::uint32_t kMessageIdCount = 253;

}  // namespace

void WebsocketMgr::Connect(const std::string& uri) {
    // An address given while a socket exists isn't remembered either. To change servers, drop the
    // socket first.
    if (m_Websocket) return;
    if (!uri.empty()) m_CacheUri = uri;
    if (m_CacheUri.empty()) m_CacheUri = AppConfig::S()->websocketUri();
    // The handlers can't outlive this component, which owns the socket.
    m_Websocket = Platform::WebSocket::Open(
        m_CacheUri, {
                        .onOpen = [this] { Events::Send(WebSocketOpenEvent{++m_ConcentCount}); },
                        .onText = [](const std::string& text) { Events::Send(WebSocketTextEvent{text}); },
                        .onBinary = [this](const ByteArray& frame) { OnBinary(frame); },
                        .onClosed = [this] { DestroySocket(); },
                        .onError =
                            [this](const std::string& error) {
                                Log::w("WebSocket error: " + error);
                                ReConnect();
                            },
                    });
}

void WebsocketMgr::ReConnect() {
    // Connect does nothing while a socket exists, so the old one must go first. This also cancels
    // a waiting timer, so repeated errors leave one reconnect and not several.
    Destroy();
    // The timer comes first, so that a listener's Destroy can call it off.
    m_ReconnectTimer = Timer::S()->Post2Really({this, [this](int) { Connect(); }}, kReconnectDelay);
    Events::Send<WebSocketErrorEvent>();
}

void WebsocketMgr::Destroy() {
    DestroySocket();
    Timer::CancelAndClear(m_ReconnectTimer);
}

void WebsocketMgr::SendMsg(const std::string& msg) {
    // Text goes out as it is, without package or message framing.
    if (m_Websocket) m_Websocket->SendText(msg);
}

void WebsocketMgr::SendMsg(int flag, int mainid, int subid, ByteView body) {
    if (m_Websocket) SendData(MessageProtocol::encode(TakeMessageId(), flag, mainid, subid, body));
}

void WebsocketMgr::SendMsg(std::string_view protoal, ByteView body) {
    // Tested before parsing, so without a connection even a malformed route doesn't throw.
    if (!m_Websocket) return;
    const auto [flag, mainid, subid] = MessageProtocol::ParseRoute(protoal);
    // The route's letter has no effect: this sends a request, and SendNotify a notification.
    SendMsg(flag, mainid, subid, body);
}

void WebsocketMgr::SendNotify(std::string_view protoal, ByteView body) {
    if (!m_Websocket) return;
    const auto [flag, mainid, subid] = MessageProtocol::ParseRoute(protoal);
    SendData(MessageProtocol::encodeNotify(TakeMessageId(), flag, mainid, subid, body));
}

// Runs from 1 to 253 and starts again, so an id fits the single byte that the encoder demands and
// is never 0. Requests and notifications share the counter.
std::uint32_t WebsocketMgr::TakeMessageId() { return m_Mid++ % kMessageIdCount + 1; }

void WebsocketMgr::SendData(ByteView message) {
    m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_DATA, message));
}

void WebsocketMgr::OnBinary(const ByteArray& frame) {
    // Drops a frame too short for a header, for which decode would throw.
    if (frame.size() < PackageProtocol::HEADER_LENGTH) return;
    const Package package = PackageProtocol::decode(frame);
    if (package.type == PackageType::PKG_HEARTBEAT) {
        m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
    } else {
        // Any other package type is published the same way. The event carries the body but not the
        // type.
        Events::Send(WebSocketBinaryEvent{package.body});
    }
}

}  // namespace Pellam
