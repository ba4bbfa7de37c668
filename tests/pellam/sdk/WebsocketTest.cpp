/*
 * Tests the websocket client against a real peer on the loopback address, which keeps a journal of
 * what it receives and obeys text commands such as "say", "send", "drop" and "close". The fixture
 * gathers the client's events into lists, and the tests wait in real time until a list has grown.
 * RoundTrip serves as a barrier before a journal or a list is read. The last test needs no
 * connection and checks the decoding of frames by itself.
 */
#include "engine/app/Time.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/sdk/net/WebsocketMgr.h"
#include "platform/net/Trust.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;
using Testing::LoopbackServer;

class WebsocketThreadedTest : public Testing::SdkTest {
protected:
    void Connect(const LoopbackServer& server) {
        m_Client.Connect(Format("ws://127.0.0.1:{0}/play?v=1", server.GetPort()));
        // The size is read after Connect has returned, which relies on the open event arriving in
        // a later frame.
        AwaitCount(m_Opens, m_Opens.size() + 1);
    }

    void AwaitCount(const std::vector<Args>& events, std::size_t count) {
        // The list grows while frames run, so its size is read anew on each check. A failed ASSERT
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(AwaitOutside([&] { return events.size() >= count; }));
    }

    // Everything sent before has been dealt with, on both sides, once the echo is back.
    void RoundTrip() {
        m_Client.SendMsg(std::string("say done"));
        AwaitCount(m_Texts, m_Texts.size() + 1);
    }

    WebsocketMgr& m_Client = *WebsocketMgr::S();
    const std::vector<Args>& m_Opens = Heard(EngineEventID::OnWebSocketOpen);
    const std::vector<Args>& m_Errors = Heard(EngineEventID::OnWebsocketError);
    const std::vector<Args>& m_Texts = Heard(EngineEventID::OnWebsocketStringMsg);
    const std::vector<Args>& m_Bodies = Heard(EngineEventID::OnWebsocketBinaryRecv);
};

TEST_F(WebsocketThreadedTest, FramesMessagesOnTheWire) {
    const LoopbackServer server("socket_peer.py");
    // Sent before there is a connection, so it is dropped and uses up no message number: the first
    // frame in the journal has number 1.
    m_Client.SendMsg(1, 2, 3, {});
    Connect(server);
    // Values are cut to their fields: 0x11 to the four bits 1, 0x100FF to the two bytes 00ff. The
    // frame is a type byte 00, a three-byte length 000006, the number 01, then 21, 0a, 00ff and
    // the body ab.
    m_Client.SendMsg(0x11, 10, 0x100FF, ByteArray{0xAB});
    // The route is one digit short and is refused before a number is taken, so the notification
    // below gets number 2.
    EXPECT_THROW(m_Client.SendMsg("C10A00F", {}), std::invalid_argument);
    m_Client.SendNotify("NC0AFFFF", {});
    EXPECT_THROW(m_Client.SendMsg(0, 256, 0, {}), std::invalid_argument);
    // The body and the five bytes before it make 0x1000000, one more than three length bytes can
    // hold. This call and the one above each use up a number, 3 and 4, so the loop starts at 5.
    EXPECT_THROW(m_Client.SendMsg(0, 0, 0, ByteArray(0x1000000 - 5)), std::invalid_argument);
    for (int i = 5; i <= 254; ++i) m_Client.SendMsg("C0000000", {});
    RoundTrip();

    const Texts journal = server.GetJournal();
    // One line for opening, two for the first frames, 250 for the loop and one for the closing
    // text.
    ASSERT_THAT(journal, SizeIs(254));
    EXPECT_THAT(Texts(journal.begin(), journal.begin() + 4),
                ElementsAre("open /play?v=1", "binary 0000000601210a00ffab", "binary 00000005023c0affff",
                            "binary 000000050520000000"));
    // The number after 253 is 1 again, so 0, 254 and 255 are not used.
    EXPECT_THAT(Texts(journal.end() - 3, journal.end()),
                ElementsAre("binary 00000005fd20000000", "binary 000000050120000000", "text say done"));
}

TEST_F(WebsocketThreadedTest, AnswersHeartbeatsAndReportsEveryOtherPackage) {
    const LoopbackServer server("socket_peer.py");
    Connect(server);
    // In turn: a heartbeat, a frame too short for its header, a data frame that claims 0x63 bytes
    // but holds one, and a kick. The first is answered with the same frame, and the second is
    // dropped in silence.
    for (const char* frame : {"03000000", "0000", "0000006307", "05000000"})
        m_Client.SendMsg(std::string("send ") + frame);
    RoundTrip();
    // The first echo shows that the client has received the frames, the second that the peer has
    // received the client's answer to the heartbeat.
    RoundTrip();

    EXPECT_THAT(server.GetJournal(), Contains("binary 03000000").Times(1));
    ASSERT_THAT(m_Bodies, SizeIs(2));
    EXPECT_THAT(m_Bodies[0].Get<ByteArray>(0), ElementsAre(7)) << "whatever the length field says";
    EXPECT_THAT(m_Bodies[1].Get<ByteArray>(0), IsEmpty()) << "a kick";
    EXPECT_EQ(m_Texts[0].Get<std::string>(0), "done");
}

TEST_F(WebsocketThreadedTest, ReconnectsAfterAnErrorButNotAfterACloseOrDestroy) {
    const LoopbackServer server("socket_peer.py");
    Connect(server);
    m_Client.SendMsg(std::string("drop"));
    AwaitCount(m_Errors, 1);
    const double failedAt = Engine::Time::RealSeconds();
    AwaitCount(m_Opens, 2);
    // The client waits about a second before it connects again. The bound is a little lower
    // because the error is noticed some time after it happened.
    EXPECT_GE(Engine::Time::RealSeconds() - failedAt, 0.95);
    EXPECT_EQ(m_Opens[1].Get<int>(0), 2);

    m_Client.SendMsg(std::string("close"));
    const double closedAt = Engine::Time::RealSeconds();
    // Used as a plain wait. After an orderly close no error may come and no new connection may be
    // made in these five seconds.
    AwaitOutside([&] { return Engine::Time::RealSeconds() > closedAt + 5; });
    EXPECT_THAT(m_Errors, SizeIs(1));

    m_Client.ReConnect();
    // Destroy has to call off the reconnection just asked for; the wait that follows would
    // otherwise see a third opening.
    m_Client.Destroy();
    AwaitOutside([&] { return Engine::Time::RealSeconds() > closedAt + 10; });
    EXPECT_THAT(m_Opens, SizeIs(2));
}

TEST_F(WebsocketThreadedTest, RefusesWrongCertificatesNamesAndPorts) {
    const LoopbackServer server("socket_peer.py", {"--tls"});
    const auto expectError = [&](const std::string& url) {
        m_Client.Connect(url);
        AwaitCount(m_Errors, m_Errors.size() + 1);
        // Ends the attempt, so that a reconnection can't add errors to the count of the next one.
        m_Client.Destroy();
    };
    expectError(Format("wss://localhost:{0}", server.GetPort()));
    Platform::SetTrustedCertificates(server.GetCertificate());
    // The certificate is trusted now but was issued for localhost, so the address doesn't match.
    expectError(Format("wss://127.0.0.1:{0}", server.GetPort()));
    expectError(Format("ws://127.0.0.1:{0}", Testing::GetClosedPort()));
    expectError("http://localhost");
    EXPECT_THAT(m_Opens, IsEmpty());

    m_Client.Connect(Format("wss://localhost:{0}", server.GetPort()));
    // The open event is not awaited: a text sent while the connection is being made has to arrive
    // all the same.
    RoundTrip();
}

TEST(MessageFrames, DecodeToRoutesAndRefuseWhatIsMalformed) {
    // 7 is the message number. The low half of 0x2C is 12 and is written in decimal after the C,
    // then 0A and 00FF follow in hexadecimal, which gives "C120A00FF".
    const Message message = MessageProtocol::decode(ByteArray{7, 0x2C, 0x0A, 0x00, 0xFF, 9});
    EXPECT_EQ(message.route, "C120A00FF");
    EXPECT_EQ(message.mid, 7);
    EXPECT_THAT(message.data, ElementsAre(9));

    // Four bytes are one short of the header. In the next case the length is right, but the upper
    // half of 0x50 is no known kind.
    EXPECT_THROW(MessageProtocol::decode(ByteArray{1, 0x20, 0, 0}), std::invalid_argument);
    EXPECT_THROW(MessageProtocol::decode(ByteArray{1, 0x50, 0, 0, 0}), std::invalid_argument);
    // A sign, a letter beyond F and a space are refused, so a number parser that tolerates them
    // would not do.
    for (const char* route : {"C1-100FF", "C10A00FG", "C 0A00FF"})
        EXPECT_THROW(MessageProtocol::ParseRoute(route), std::invalid_argument) << route;
}

}  // namespace
}  // namespace Pellam
