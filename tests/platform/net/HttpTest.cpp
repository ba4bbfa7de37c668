/*
 * Sends real requests to a loopback server and checks the response, the requests the server saw
 * and the time taken. A transfer works outside the frame loop, so the tests keep stepping frames
 * in real time until it is done. Fetch wraps that wait for the common case, while tests that
 * cancel or look at the buffer hold the transfer themselves.
 */
#include "platform/net/Http.h"

#include "base/File.h"
#include "engine/app/Time.h"
#include "platform/net/Trust.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using Testing::WebServer;

class HttpThreadedTest : public Testing::EngineTest {
protected:
    // The callback writes to a local counter, so the wait has to finish before this returns.
    // Exactly one completion and a progress of 1 are demanded of failed requests too.
    HttpResponse Fetch(HttpRequest request) {
        int completions = 0;
        const auto transfer = SendHttp(std::move(request), [&](const HttpResponse&) { ++completions; });
        // Even a request that is refused at once must not complete inside SendHttp, so callers can
        // store the transfer before the callback runs.
        EXPECT_FALSE(transfer->IsDone());
        EXPECT_TRUE(AwaitOutside([&] { return transfer->IsDone(); }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(transfer->GetProgress(), 1);
        return transfer->GetResponse();
    }
};

TEST_F(HttpThreadedTest, FetchesThroughARedirectAndSendsTheHeaders) {
    const WebServer server;
    const std::string body(300'000, 'x');
    server.Put("/folder/index.html", body);

    const HttpResponse response = Fetch({.url = server.GetUrl("/folder"), .headers = {{"X-Channel", "blue"}}});

    EXPECT_TRUE(response.IsOk()) << response.error;
    EXPECT_EQ(response.GetText(), body);
    EXPECT_THAT(Base::ReadFile(server.GetFolder() / "headers").value(), HasSubstr("X-Channel: blue"));
}

TEST_F(HttpThreadedTest, EveryFailureEndsInAnError) {
    const WebServer server;
    server.Put("/big", std::string(100, 'x'));
    // Only a complete answer keeps its status, here 404; a transfer that breaks off or is refused
    // reports 0. The cap of 99 is tried on 100 bytes with and without an announced length. The
    // last URL loses its first six characters, which leaves one slash and the host, without a
    // scheme.
    const std::pair<HttpRequest, int> cases[] = {
        {{.url = server.GetUrl("/missing")}, 404},
        {{.url = server.GetUrl("/cut")}, 0},
        {{.url = server.GetUrl("/stall"), .timeoutSeconds = 0.2f}, 0},
        {{.url = server.GetUrl("/big"), .maxBodyBytes = 99}, 0},
        {{.url = server.GetUrl("/unannounced/100"), .maxBodyBytes = 99}, 0},
        {{.url = server.GetUrl("/big"), .headers = {{"A", "b\r\nC: d"}}}, 0},
        {{.url = "http://127.0.0.1:" + std::to_string(Testing::GetClosedPort())}, 0},
        {{.url = "file://" + (server.GetFolder() / "files/big").string()}, 0},
        {{.url = server.GetUrl("/big").substr(std::size("http:/") - 1)}, 0},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.IsOk()) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
    }
}

// A body near the cap must not take twice its size while it grows.
TEST_F(HttpThreadedTest, ABodyGrowsInABufferOfItsAnnouncedLengthAndNeverPastTheCap) {
    constexpr std::size_t kLength = 3'000'001;
    const WebServer server;
    std::string announced(kLength, 'x');
    // A different last byte shows whether the end of the body arrived in its place.
    announced.back() = 'y';
    server.Put("/announced", announced);
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = server.GetUrl("/announced")}, announced},
        {{.url = server.GetUrl("/unannounced/" + std::to_string(kLength)), .maxBodyBytes = kLength},
         std::string(kLength, 'x')},
    };
    for (const auto& [request, body] : cases) {
        // Fetch would return a copy, and a copy need not keep the capacity that is checked below,
        // so the transfer is held here and its response read by reference.
        const auto transfer = SendHttp(request);
        ASSERT_TRUE(AwaitOutside([&] { return transfer->IsDone(); }));
        const HttpResponse& response = transfer->GetResponse();
        EXPECT_TRUE(response.IsOk()) << response.error;
        // Comparing inside EXPECT_TRUE keeps bodies of three million bytes out of a failure
        // message.
        EXPECT_TRUE(response.GetText() == body) << request.url;
        // Growth by doubling would overshoot this odd length. The first buffer gets its size from
        // the announced length, the second must stop at the cap.
        EXPECT_EQ(response.body.capacity(), kLength) << request.url;
    }
}

TEST_F(HttpThreadedTest, VerifiesTheCertificateAndTheHostName) {
    const WebServer server(true);
    server.Put("/a", "secret");
    // This fetch has to come before the certificate is made known, or it would succeed.
    EXPECT_THAT(Fetch({.url = server.GetUrl("/a")}).error, HasSubstr("certificate"));

    SetTrustedCertificates(server.GetCertificate());
    EXPECT_EQ(Fetch({.url = server.GetUrl("/a")}).GetText(), "secret");
    // The certificate is accepted by now, but it does not name this address, so the host check
    // alone must fail.
    EXPECT_THAT(Fetch({.url = "https://127.0.0.1:" + std::to_string(server.GetPort()) + "/a"}).error,
                HasSubstr("host name"));
}

TEST_F(HttpThreadedTest, RetriesServerErrorsAfterTheDelayButNotRefusals) {
    const WebServer server;
    EXPECT_EQ(Fetch({.url = server.GetUrl("/status/503"), .retries = 2, .retryDelaySeconds = 1}).status, 503);
    // One attempt and two retries make three requests, with two delays of 1 second between them.
    EXPECT_EQ(server.GetJournal().size(), 3);
    EXPECT_GE(Engine::Time::RealSeconds(), 2);

    // Just one more request may arrive, although two retries are allowed.
    EXPECT_EQ(Fetch({.url = server.GetUrl("/status/403"), .retries = 2}).status, 403);
    EXPECT_EQ(server.GetJournal().size(), 4);
}

TEST_F(HttpThreadedTest, NeitherCancellingNorQuittingCompletesOrWaits) {
    const WebServer server;
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE() << "completed"; };
    const auto transfer = SendHttp({.url = server.GetUrl("/stall")}, unexpected);
    SendHttp({.url = server.GetUrl("/stall")}, unexpected);
    // Both requests must have reached the server first, otherwise the cancel and the quit would
    // not meet running transfers.
    ASSERT_TRUE(AwaitOutside([&] { return server.GetJournal().size() == 2; }));

    transfer->Cancel();
    EXPECT_FALSE(transfer->GetResponse().IsOk());
    // Steps more frames, which gives a wrong completion of the cancelled transfer the chance to
    // show up.
    Fetch({.url = server.GetUrl("/missing")});
    // The second transfer is still stalled here. Quitting inside the test ends it while the server
    // and the callback still exist.
    m_App.Quit();
}

}  // namespace
}  // namespace Platform
