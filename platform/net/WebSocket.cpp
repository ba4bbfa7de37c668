// The only file that includes Boost.Beast, which is slow to compile; the build gives it flags of its own.
#include "platform/net/WebSocket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include "platform/MainQueue.h"
#include "platform/net/Trust.h"

namespace Platform {
namespace {

namespace Asio = boost::asio;
namespace Beast = boost::beast;
using Error = Beast::error_code;
using Tcp = Asio::ip::tcp;

// Spent up to twice: once on the TCP connection and the TLS handshake together, once on the
// WebSocket handshake. The name lookup before them isn't counted.
constexpr std::chrono::seconds kConnectTimeout{15};
// A ping goes out after half of this without traffic, and the connection fails after all of it.
constexpr std::chrono::seconds kIdleTimeout{30};
// 32 MiB. A longer message makes the read fail, which ends the connection with onError.
constexpr std::size_t kMaxMessageBytes = std::size_t{32} << 20;

struct Address {
    bool isSecure = false;
    std::string authority;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> ParseAddress(const std::string& url) {
    Address address{.isSecure = url.starts_with("wss://")};
    if (!address.isSecure && !url.starts_with("ws://")) return std::nullopt;
    // Authority and target end up in the text of the handshake request, where a space or a line
    // break would split it.
    if (url.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;

    const std::size_t start = url.find("//") + 2;
    const std::size_t end = std::min(url.find_first_of("/?", start), url.size());
    address.authority = url.substr(start, end - start);
    address.target = (url[end] == '/' ? "" : "/") + url.substr(end);

    // In "[::1]" the last colon belongs to the address, so a closing bracket at the end means that
    // no port was given.
    const std::size_t colon = address.authority.ends_with(']') ? std::string::npos : address.authority.rfind(':');
    address.host = address.authority.substr(0, colon);
    address.port = colon != std::string::npos ? address.authority.substr(colon + 1) : address.isSecure ? "443" : "80";
    if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
    return address.host.empty() ? std::nullopt : std::optional(address);
}

// The handlers belong to the socket, on the main thread; the connection reaches them only while they exist.
using HandlersRef = std::weak_ptr<const WebSocketHandlers>;

// The weak reference is locked on the main thread when the call's turn comes, so a socket
// destroyed in the meantime gets nothing. The lock also keeps the handlers alive through a call
// that destroys the socket.
void Notify(const HandlersRef& handlers, std::function<void(const WebSocketHandlers&)> call) {
    RunOnMainThread([handlers, call = std::move(call)] {
        if (const auto alive = handlers.lock()) call(*alive);
    });
}

struct Frame {
    bool isText;
    std::string data;
};

// The socket thread's side of a connection.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Connect() = 0;
    virtual void Send(Frame frame) = 0;
    virtual void Close() = 0;
};

using SecureLayer = Beast::ssl_stream<Beast::tcp_stream>;

// Goes through Connect, OnResolved, OnConnected, Upgrade and OnOpen, each started by the
// completion of the step before; after that a read loop and a write loop run side by side. All of
// it happens on the socket thread, so the flags and the outbox need no lock. Pending completions
// hold the shared pointers that keep the object alive, and it goes away once the last of them is
// done.
template <class Layer>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Layer>> {
public:
    // Runs on the main thread, unlike the other methods, which is why the certificate path is
    // copied here and not read in Connect.
    StreamConnection(Asio::io_context& context, Address address, HandlersRef handlers)
        : m_Address(std::move(address)),
          m_Handlers(std::move(handlers)),
          m_TrustedCertificates(GetTrustedCertificates()),
          m_Resolver(context) {}

    void Connect() override {
        if constexpr (kIsSecure) {
            if (const Error error = CreateSecureStream()) return Fail(error);
        } else {
            m_Stream.emplace(m_Resolver.get_executor());
        }
        m_Resolver.async_resolve(m_Address.host, m_Address.port, Then(&StreamConnection::OnResolved));
    }

    void Send(Frame frame) override {
        if (m_IsOver) return;
        // Beast allows one write at a time, and the frame being written stays at the front until
        // it is done. A size of one therefore means that nothing is under way: of three frames
        // sent in a row, the first starts writing and the others wait for OnWritten.
        m_Outbox.push_back(std::move(frame));
        if (m_IsOpen && m_Outbox.size() == 1) WriteNext();
    }

    void Close() override {
        m_IsClosing = true;
        // Before the handshake is done there is nobody to send a closing frame to, so the frames
        // still waiting are lost with the connection.
        if (!m_IsOpen) return Drop();
        // With frames left, a write is already running, and the WriteNext after the last one sends
        // the closing frame.
        if (m_Outbox.empty()) WriteNext();
    }

private:
    static constexpr bool kIsSecure = std::is_same_v<Layer, SecureLayer>;

    // A completion that goes on with `step` after a success, and ends the connection otherwise.
    template <class... Results>
    std::function<void(Error, Results...)> Then(void (StreamConnection::*step)(Results...)) {
        return [self = this->shared_from_this(), step](Error error, Results... results) {
            // Drop makes the pending operations complete with an error. Without this check each of
            // them would reach Fail and report the end again.
            if (self->m_IsOver) return;
            if (error) return self->Fail(error);
            ((*self).*step)(results...);
        };
    }

    Error CreateSecureStream() {
        Error error;
        m_Tls.emplace(Asio::ssl::context::tls_client);
        if (m_TrustedCertificates.empty()) {
            m_Tls->set_default_verify_paths(error);
        } else {
            m_Tls->load_verify_file(m_TrustedCertificates, error);
        }
        SecureLayer& layer = m_Stream.emplace(m_Resolver.get_executor(), *m_Tls).next_layer();
        layer.set_verify_mode(Asio::ssl::verify_peer);
        // Checking the chain alone would accept a valid certificate issued for some other host.
        layer.set_verify_callback(Asio::ssl::host_name_verification(m_Address.host));
        // Names the host in the TLS greeting, so that a server with several certificates can pick
        // the right one.
        SSL_set_tlsext_host_name(layer.native_handle(), m_Address.host.c_str());
        return error;
    }

    void OnResolved(Tcp::resolver::results_type endpoints) {
        Beast::tcp_stream& tcp = Beast::get_lowest_layer(*m_Stream);
        // One deadline for all the endpoints tried and for the TLS handshake after them, as
        // nothing renews it before Upgrade.
        tcp.expires_after(kConnectTimeout);
        tcp.async_connect(endpoints, Then(&StreamConnection::OnConnected));
    }

    void OnConnected(Tcp::endpoint) {
        if constexpr (kIsSecure) {
            m_Stream->next_layer().async_handshake(Asio::ssl::stream_base::client, Then(&StreamConnection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket layer has timers of its own. The deadline set in OnResolved would
        // otherwise still run and cut off the open connection.
        Beast::get_lowest_layer(*m_Stream).expires_never();
        // The last value turns on the pings.
        m_Stream->set_option(Beast::websocket::stream_base::timeout{kConnectTimeout, kIdleTimeout, true});
        m_Stream->read_message_max(kMaxMessageBytes);
        // Each Send goes out as a single frame.
        m_Stream->auto_fragment(false);
        m_Stream->async_handshake(m_Address.authority, m_Address.target, Then(&StreamConnection::OnOpen));
    }

    void OnOpen() {
        m_IsOpen = true;
        // Queued before the first read starts, so onOpen comes ahead of any message.
        Notify(m_Handlers, [](const WebSocketHandlers& handlers) { handlers.onOpen(); });
        m_Stream->async_read(m_Inbox, Then(&StreamConnection::OnRead));
        // Starts on the frames that Send collected while connecting.
        WriteNext();
    }

    void OnRead(std::size_t) {
        std::string data = Beast::buffers_to_string(m_Inbox.data());
        m_Inbox.clear();
        // The kind of message and its bytes are taken before the next read starts, which reuses
        // the buffer.
        Notify(m_Handlers, [isText = m_Stream->got_text(), data = std::move(data)](const WebSocketHandlers& handlers) {
            isText ? handlers.onText(data) : handlers.onBinary({data.begin(), data.end()});
        });
        // A read has to be pending at all times, also for a socket that only sends: Beast answers
        // pings and notices the server's closing frame while reading.
        m_Stream->async_read(m_Inbox, Then(&StreamConnection::OnRead));
    }

    // What was sent before Close still goes out, ahead of the closing frame.
    void WriteNext() {
        if (!m_Outbox.empty()) {
            m_Stream->text(m_Outbox.front().isText);
            // The buffer only points at the frame's bytes. The frame must stay in the deque until
            // OnWritten; adding others at the back doesn't move it.
            m_Stream->async_write(Asio::buffer(m_Outbox.front().data), Then(&StreamConnection::OnWritten));
        } else if (m_IsClosing && !m_IsOver) {
            m_Stream->async_close(Beast::websocket::close_code::normal, Then(&StreamConnection::Drop));
        }
    }

    void OnWritten(std::size_t) {
        m_Outbox.pop_front();
        WriteNext();
    }

    void Fail(Error error) {
        // Comes first, so that the completions it triggers find the connection over and this stays
        // the only report.
        Drop();
        // Beast gives this error once the closing handshake is complete; a connection that just
        // breaks off gives another.
        const bool isOrderly = error == Beast::websocket::error::closed;
        Notify(m_Handlers, [isOrderly, text = error.message()](const WebSocketHandlers& handlers) {
            isOrderly ? handlers.onClosed() : handlers.onError(text);
        });
    }

    void Drop() {
        m_IsOver = true;
        m_Resolver.cancel();
        if (m_Stream) Beast::get_lowest_layer(*m_Stream).close();
    }

    Address m_Address;
    HandlersRef m_Handlers;
    std::string m_TrustedCertificates;
    Tcp::resolver m_Resolver;
    // Declared ahead of the stream built on it, and so destroyed after it.
    std::optional<Asio::ssl::context> m_Tls;
    std::optional<Beast::websocket::stream<Layer, false>> m_Stream;
    Beast::flat_buffer m_Inbox;
    std::deque<Frame> m_Outbox;
    bool m_IsOpen = false;
    bool m_IsClosing = false;
    bool m_IsOver = false;
};

// Runs every connection, from the first one on, and owns them through their pending operations.
class SocketThread {
public:
    // Stopping abandons the pending operations. Destroying the context then destroys their
    // completions, and with them the connections.
    ~SocketThread() {
        m_Context.stop();
        m_Thread.join();
    }

    Asio::io_context& GetContext() { return m_Context; }

private:
    Asio::io_context m_Context;
    // Without it, run would return whenever no operation is pending, and later connections would
    // never start.
    Asio::executor_work_guard<Asio::io_context::executor_type> m_KeepRunning{m_Context.get_executor()};
    // Declared last, so the thread starts when the context and the guard exist.
    std::thread m_Thread{[this] { m_Context.run(); }};
};

// Made for the first valid address, and again for the next one after StopAll.
std::unique_ptr<SocketThread> s_Thread;

// The main thread's side. It owns the handlers but holds the connection weakly, and reaches it
// only through work posted to the socket thread.
class Socket final : public WebSocket {
public:
    Socket(const std::string& url, WebSocketHandlers handlers)
        : m_Handlers(std::make_shared<const WebSocketHandlers>(std::move(handlers))) {
        const std::optional<Address> address = ParseAddress(url);
        if (!address) {
            Notify(m_Handlers, [](const WebSocketHandlers& to) { to.onError("Not a ws or wss address"); });
            return;
        }
        if (!s_Thread) s_Thread = std::make_unique<SocketThread>();
        Asio::io_context& context = s_Thread->GetContext();
        std::shared_ptr<Connection> connection;
        if (address->isSecure) {
            connection = std::make_shared<StreamConnection<SecureLayer>>(context, *address, m_Handlers);
        } else {
            connection = std::make_shared<StreamConnection<Beast::tcp_stream>>(context, *address, m_Handlers);
        }
        m_Connection = connection;
        Asio::post(context, [connection = std::move(connection)] { connection->Connect(); });
    }

    // The handlers go with the socket, so nothing that the connection still reports reaches them.
    ~Socket() override {
        Post([](Connection& connection) { connection.Close(); });
    }

    void SendText(std::string text) override { Send({true, std::move(text)}); }
    void SendBinary(const std::vector<std::uint8_t>& data) override { Send({false, {data.begin(), data.end()}}); }

private:
    void Send(Frame frame) {
        Post([frame = std::move(frame)](Connection& connection) mutable { connection.Send(std::move(frame)); });
    }

    // Work runs in the order it was posted, so frames keep their order and Close comes after them.
    // After a bad address, a failure or StopAll there is no connection to lock, and the work is
    // dropped.
    void Post(std::function<void(Connection&)> work) {
        if (!s_Thread) return;
        Asio::post(s_Thread->GetContext(), [connection = m_Connection, work = std::move(work)] {
            if (const auto alive = connection.lock()) work(*alive);
        });
    }

    std::shared_ptr<const WebSocketHandlers> m_Handlers;
    std::weak_ptr<Connection> m_Connection;
};

}  // namespace

std::unique_ptr<WebSocket> WebSocket::Open(const std::string& url, WebSocketHandlers handlers) {
    return std::make_unique<Socket>(url, std::move(handlers));
}

void WebSocket::StopAll() { s_Thread.reset(); }

}  // namespace Platform
