/*
 * Sends feedback mails to a loopback mail server and checks, from the journal that server keeps,
 * what arrived and whether anything arrived at all. The fixture sets the password through an
 * environment variable, Use points the shared MailConfig at a server, and Send waits until an
 * attempt has either called back or logged an error. Certificates must be made trusted before a
 * TLS server can be used. The last test leaves the servers out and looks at where the password is
 * read from.
 */
#include <thread>

#include "base/File.h"
#include "pellam/sdk/JsonReply.h"
#include "pellam/sdk/net/MailMgr.h"
#include "platform/net/Trust.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Pellam {
namespace {

using namespace testing;
using Testing::LoopbackServer;

constexpr const char* kPassword = "correct horse";

class MailThreadedTest : public Testing::EngineTest {
protected:
    MailThreadedTest() {
        // The variable belongs to the whole process. The overwrite flag 1 puts the right password
        // back after a test that changed or removed it.
        setenv(MailConfig::kPasswordVariable, kPassword, 1);
        // The thread id is captured here, on the test's thread, so the callback fails the test if
        // it runs on another one.
        MailMgr::S()->sentCallback = [this, thread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            ++m_SentCount;
        };
    }

    // Runs after each test, whatever its outcome: the password must not have reached the log.
    ~MailThreadedTest() override { EXPECT_FALSE(m_Log.Has(kPassword)); }

    // The host is separate from the server so that a test can reach the same server under a name
    // its certificate doesn't cover.
    static void Use(const LoopbackServer& server, const std::string& host = "localhost") {
        MailConfig& config = *MailConfig::S();
        config.m_MailSender = "game@example.test";
        config.m_MailReceiver = "team@example.test";
        config.m_CustomSmtp = host;
        config.m_SmtpPort = server.GetPort();
    }

    // Whether the server took it.
    bool Send(const std::string& name = "Ada", const std::string& text = "Fun", const std::string& attachment = "") {
        // An attempt ends in the callback or in an error line, so the sum grows either way. With 1
        // sent and 2 errors it is 3, and a further failure makes it 4 while m_SentCount stays 1,
        // so Send returns false. Both values are read before sending, so an attempt that ends
        // within the call counts too.
        const auto ended = [&] { return m_SentCount + m_Log.Count("Mail Error: "); };
        const int endedBefore = ended();
        const int sentBefore = m_SentCount;
        MailMgr::S()->SendFeedbackMail(name, "ada@example.test", text, attachment);
        EXPECT_TRUE(AwaitOutside([&] { return ended() > endedBefore; }));
        return m_SentCount > sentBefore;
    }

    int m_SentCount = 0;
};

TEST_F(MailThreadedTest, ThePlayersTextAndFileNameStayWhereTheyBelong) {
    const LoopbackServer server("mail.py", {"--tls"});
    Platform::SetTrustedCertificates(server.GetCertificate());
    Use(server);
    const std::string name = "Zoë\r\nBcc: x@example.test";
    // In SMTP a line holding a lone dot ends the message, and what follows is read as a command.
    // The text must arrive whole nevertheless.
    const std::string text = "One\r\n.\r\nMAIL FROM:<x@example.test>\r\n";
    const std::filesystem::path file = Testing::TempFolder() / "log\"\r\nX-Evil: 1.txt";
    ASSERT_TRUE(Base::WriteFileSafely(file, "lines"));

    ASSERT_TRUE(Send(name, text, file));

    ASSERT_THAT(server.GetJournal(), SizeIs(1));
    const std::string line = server.GetJournal()[0];
    const JsonReply mail = JsonReply::Parse(line);
    EXPECT_EQ(mail["tls"].AsText(), "true");
    EXPECT_EQ(mail["from"].AsText(), "Feedback from Torvane <game@example.test>");
    EXPECT_EQ(mail["subject"].AsText(), "Feedback from Torvane");
    EXPECT_EQ(mail["body"].AsText(), "Name: " + name + "\nEmail: ada@example.test\n\nFeedback\n\n" + text);
    // The quote, the carriage return and the line feed each become one underscore, so the file
    // name stays on one header line.
    EXPECT_EQ(mail["attachments"]["log___X-Evil: 1.txt"].AsText(), "lines");
    EXPECT_THAT(line, HasSubstr(R"("recipients": ["team@example.test"])"));
    // The name and the file name both carry a line that looks like a header; neither may turn up
    // as one.
    for (const JsonReply& header : mail["headerNames"].AsList())
        EXPECT_THAT(header.AsText(), Not(AnyOf("Bcc", "X-Evil")));
}

TEST_F(MailThreadedTest, NothingIsSentWithoutASoundConnectionAndLogin) {
    ExpectError("Mail Error: ");
    const LoopbackServer secure("mail.py", {"--tls"});
    Use(secure);
    EXPECT_FALSE(Send()) << "an unknown certificate";
    Platform::SetTrustedCertificates(secure.GetCertificate());
    EXPECT_FALSE(Send("Ada", "Fun", "/no/such/file"));
    // The certificate is trusted by now, but it was made for localhost and not for this address.
    Use(secure, "127.0.0.1");
    EXPECT_FALSE(Send()) << "another host's certificate";

    const LoopbackServer plain("mail.py");
    Use(plain);
    EXPECT_FALSE(Send()) << "no STARTTLS";
    // Without the demand for encryption the same plain server accepts the mail.
    MailConfig::S()->m_EnableSSL = false;
    EXPECT_TRUE(Send());
    setenv(MailConfig::kPasswordVariable, "wrong", 1);
    EXPECT_FALSE(Send());

    EXPECT_THAT(secure.GetJournal(), IsEmpty());
    // One mail for the single successful Send; the refused login left no entry.
    EXPECT_THAT(plain.GetJournal(), SizeIs(1));
}

TEST_F(MailThreadedTest, APasswordFileCountsOnlyWhileItIsPrivate) {
    using std::filesystem::perms;
    // With the variable gone, the file is what supplies the password.
    unsetenv(MailConfig::kPasswordVariable);
    const std::filesystem::path file = Testing::DataFolder() / MailConfig::kPasswordFile;
    ASSERT_TRUE(Base::WriteFileSafely(file, std::string(kPassword) + "\n"));
    // A file that the group can read is ignored and yields an empty password. Once only the owner
    // can read it, it counts, and its final line feed is cut off.
    std::filesystem::permissions(file, perms::owner_read | perms::group_read);
    EXPECT_EQ(MailConfig::mailPWD(), "");
    std::filesystem::permissions(file, perms::owner_read);
    EXPECT_EQ(MailConfig::mailPWD(), kPassword);

    ExpectError("MailConfig info missing.");
    EXPECT_FALSE(MailMgr::IsMailConfValid()) << "as shipped";
}

}  // namespace
}  // namespace Pellam
