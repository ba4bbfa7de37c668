/*
 * Checks a mail, then hands it to curl as an SMTP job. SendMail runs FindFault first and reports a
 * fault through the main queue without starting a transfer. Otherwise a Submission builds headers
 * and MIME parts from the mail, sets them on the handle that CurlJob owns, and starts. Addresses
 * go into headers and the envelope as they are, so they are checked beforehand, while names and
 * subjects are encoded instead.
 */
#include "platform/net/Smtp.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/MainQueue.h"
#include "platform/net/CurlJob.h"
#include "platform/net/CurlLibrary.h"

namespace Platform {
namespace {

// Covers the whole transfer, connecting included. It is a long because curl reads this option as
// one.
constexpr long kTimeoutSeconds = 100;

bool IsAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The cast keeps UTF-8 bytes from 0x80 up from counting as control characters where char is
// signed.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

// The address is written between angle brackets without escaping, so a bracket, comma, quote,
// space or line break in it could change the header or the envelope.
bool IsPlainAddress(const std::string& address) {
    return !address.empty() && std::ranges::none_of(address, IsControl) &&
           address.find_first_of(" <>,\"") == std::string::npos;
}

// The text as encoded words (RFC 2047), which carry any byte safely through a header.
std::string EncodeHeaderText(const std::string& text) {
    // Checked before a character is added. At most 47 are there by then, a four-byte character
    // adds 12, and the frame around the word takes 12 more: 71, within the 75 that an encoded word
    // may have.
    constexpr std::size_t kWordLength = 48;
    std::string result = "=?utf-8?Q?";
    std::size_t wordStart = result.size();
    for (const char c : text) {
        // UTF-8 continuation bytes look like 10xxxxxx. A word may break only ahead of a byte of
        // another kind, so no character is split between two words.
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (startsCharacter && result.size() - wordStart >= kWordLength) {
            result += "?= =?utf-8?Q?";
            wordStart = result.size();
        }
        if (IsAlphanumeric(c)) {
            result += c;
        } else if (c == ' ' || IsControl(c)) {
            // In Q encoding an underscore stands for a space, so a line break in a subject arrives
            // as a space. A real underscore takes the branch below and becomes =5F.
            result += '_';
        } else {
            result += fmt::format("={:02X}", static_cast<unsigned char>(c));
        }
    }
    return result + "?=";
}

std::string GetAttachmentName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // These would end or escape the quoted file name in the part's header.
    std::ranges::replace_if(
        name, [](char c) { return IsControl(c) || c == '"' || c == '\\'; }, '_');
    return name;
}

// Why the mail can't be sent as it is, or empty.
std::string FindFault(const SmtpAccount& account, const Mail& mail) {
    const auto isHostCharacter = [](char c) { return IsAlphanumeric(c) || c == '.' || c == '-'; };
    if (account.host.empty() || !std::ranges::all_of(account.host, isHostCharacter)) return "Not a host name";
    if (!IsPlainAddress(mail.senderAddress) || !IsPlainAddress(mail.recipient)) return "Not a mail address";
    std::error_code ignored;
    // The overload with an error code doesn't throw; a path that can't be examined counts as no
    // file.
    if (!mail.attachmentPath.empty() && !std::filesystem::is_regular_file(mail.attachmentPath, ignored)) {
        return "The attachment is not a file";
    }
    return "";
}

class Submission final : public CurlJob {
public:
    // The base comes first, as mimeInit needs its handle. Appending to a null list starts a new
    // one.
    Submission(const SmtpAccount& account, const Mail& mail, std::function<void(const MailResult&)> onDone)
        // The path is the name given in the greeting, which would otherwise be the machine's.
        : CurlJob(fmt::format("smtp://{}:{}/localhost", account.host, account.port), "smtp"),
          m_OnDone(std::move(onDone)),
          m_Recipients(Curl().slistAppend(nullptr, fmt::format("<{}>", mail.recipient).c_str())),
          m_Parts(Curl().mimeInit(GetHandle())) {
        AddHeader(fmt::format("From: {} <{}>", EncodeHeaderText(mail.senderName), mail.senderAddress));
        AddHeader(fmt::format("To: <{}>", mail.recipient));
        AddHeader("Subject: " + EncodeHeaderText(mail.subject));
        Curl().mimeData(AddPart("text/plain; charset=utf-8"), mail.body.data(), mail.body.size());
        if (!mail.attachmentPath.empty()) {
            curl_mimepart* part = AddPart("application/octet-stream");
            Curl().mimeFiledata(part, mail.attachmentPath.c_str());
            // Comes after mimeFiledata, which sets a name of its own from the path.
            Curl().mimeFilename(part, GetAttachmentName(mail.attachmentPath).c_str());
        }

        CURL* handle = GetHandle();
        Curl().easySetopt(handle, CURLOPT_USE_SSL,
                          static_cast<long>(account.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        Curl().easySetopt(handle, CURLOPT_USERNAME, account.user.c_str());
        Curl().easySetopt(handle, CURLOPT_PASSWORD, account.password.c_str());
        Curl().easySetopt(handle, CURLOPT_MAIL_FROM, fmt::format("<{}>", mail.senderAddress).c_str());
        // Curl keeps only the pointers to the lists and the parts, so they are members that live
        // as long as the job.
        Curl().easySetopt(handle, CURLOPT_MAIL_RCPT, m_Recipients);
        Curl().easySetopt(handle, CURLOPT_HTTPHEADER, m_Headers);
        Curl().easySetopt(handle, CURLOPT_MIMEPOST, m_Parts);
        Curl().easySetopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
        Curl().easySetopt(handle, CURLOPT_FORBID_REUSE, 1L);
    }

    ~Submission() override {
        Curl().mimeFree(m_Parts);
        Curl().slistFreeAll(m_Headers);
        Curl().slistFreeAll(m_Recipients);
    }

private:
    void AddHeader(const std::string& line) { m_Headers = Curl().slistAppend(m_Headers, line.c_str()); }

    // Base64 leaves no way for the content to hold a boundary or the closing dot.
    curl_mimepart* AddPart(const char* type) {
        curl_mimepart* part = Curl().mimeAddpart(m_Parts);
        Curl().mimeType(part, type);
        Curl().mimeEncoder(part, "base64");
        return part;
    }

    void OnFinished(const std::string& error) override {
        // An abort that comes too late to stop the mail leaves the error empty, and the mail then
        // counts as sent.
        m_OnDone({.isCancelled = IsAborted() && !error.empty(), .error = error});
    }

    std::function<void(const MailResult&)> m_OnDone;
    curl_slist* m_Recipients;
    curl_slist* m_Headers = nullptr;
    curl_mime* m_Parts;
};

}  // namespace

void SendMail(const SmtpAccount& account, const Mail& mail, std::function<void(const MailResult&)> onDone) {
    if (const std::string fault = FindFault(account, mail); !fault.empty()) {
        // Queued rather than called here, so that onDone doesn't run before SendMail has returned.
        RunOnMainThread([onDone = std::move(onDone), fault] { onDone({.error = fault}); });
        return;
    }
    std::make_shared<Submission>(account, mail, std::move(onDone))->Start();
}

}  // namespace Platform
