/*
 * Composes a feedback mail from the player's input and sends it through the mailbox set in the
 * mail asset. The asset is loaded once and kept, while the password is looked up anew at each
 * request for it. Sending starts only when sender, password and receiver are present and a host is
 * known for the configured client. The outcome arrives later in a callback, which logs it and, on
 * success alone, runs sentCallback.
 */
#include "pellam/sdk/net/MailMgr.h"

#include <cstdlib>
#include <filesystem>

#include "base/File.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "platform/net/Smtp.h"

namespace Pellam {
namespace {

std::optional<std::string> GetSmtpHost() {
    switch (MailConfig::mailClient()) {
        case MailConfig::MailClientType::HOTMAIL: return "smtp-mail.outlook.com";
        case MailConfig::MailClientType::GMAIL: return "smtp.gmail.com";
        case MailConfig::MailClientType::CUSTOM: return MailConfig::customSmtp();
    }
    // Reached when the asset holds a number that is none of the named clients. SendFeedbackMail
    // then gives up without a log entry.
    return std::nullopt;
}

}  // namespace

// The quoted names belong to the content, so renaming a member must leave its string alone.
void MailConfig::Describe(Engine::Fields<MailConfig>& fields) {
    fields.Optional("m_MailSender", &MailConfig::m_MailSender);
    fields.Optional("m_MailReceiver", &MailConfig::m_MailReceiver);
    fields.Optional("m_EnableSSL", &MailConfig::m_EnableSSL);
    fields.Optional("m_SmtpPort", &MailConfig::m_SmtpPort);
    fields.Optional("m_MailClient", &MailConfig::m_MailClient);
    fields.Optional("m_CustomSmtp", &MailConfig::m_CustomSmtp);
}

MailConfig* MailConfig::S() {
    static MailConfig s_Instance = [] {
        // Resource names leave out the root folder: "Resources/Config/MailConfig" becomes
        // "Config/MailConfig".
        const auto asset =
            Engine::Assets::LoadResource<MailConfig>(MAIL_CONFIG_PATH.substr(MAIL_CONFIG_PATH.find('/') + 1));
        if (!asset) Log::e("Not Find Mail Config File.");
        // Falls back to the member defaults, and keeps them, as the static is initialised once.
        // The empty sender then makes IsMailConfValid fail, so nothing is sent.
        return asset ? *asset : MailConfig();
    }();
    return &s_Instance;
}

// A variable that is set but empty counts as unset, and the file is tried next. An empty result
// means that there is no password, which IsMailConfValid reports.
std::string MailConfig::mailPWD() {
    if (const char* password = std::getenv(kPasswordVariable); password && *password) return password;

    using std::filesystem::perms;
    const std::filesystem::path file = Engine::App::GetDataFolder() / kPasswordFile;
    std::error_code error;
    const perms permissions = std::filesystem::status(file, error).permissions();
    if (error) return {};
    // A single permission bit for group or others is enough to reject the file: mode 0600 passes,
    // 0640 doesn't.
    if ((permissions & (perms::group_all | perms::others_all)) != perms::none) {
        Log::w("{0} is ignored, because others have access to it", file.string());
        return {};
    }
    const std::string text = Base::ReadFile(file).value_or("");
    // Keeps the first line only, since editors tend to end a file with a line break that would
    // spoil the password: "abc\r\n" gives "abc". Without a break find_first_of gives npos, and the
    // whole text stays.
    return text.substr(0, text.find_first_of("\r\n"));
}

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    if (!IsMailConfValid()) return;
    const std::optional<std::string> host = GetSmtpHost();
    if (!host) return;

    const std::string title = Format("Feedback from {0}", Engine::App::GetProductName());
    const Platform::SmtpAccount account{*host, MailConfig::smtpPort(), MailConfig::enableSSL(),
                                        MailConfig::mailSender(), MailConfig::mailPWD()};
    // The sender is the configured mailbox. The address that the player typed goes into the body
    // as plain text and isn't checked.
    const Platform::Mail mail{
        .senderAddress = MailConfig::mailSender(),
        .senderName = title,
        .recipient = MailConfig::mailReceiver(),
        .subject = title,
        .body = "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content,
        .attachmentPath = attachmentPath,
    };
    // The result may come after this object has gone, so the callback holds a handle and tests it
    // before use.
    Platform::SendMail(account, mail, [self = Handle(this)](const Platform::MailResult& result) {
        if (result.isCancelled) return Log::i("Mail sending was cancelled");
        if (!result.error.empty()) return Log::e("Mail Error: " + result.error);
        Log::i("Mail sent!");
        if (self) self->sentCallback();
    });
}

bool MailMgr::IsMailConfValid() {
    // Stops at the first missing value, so the password isn't looked up when the sender is already
    // blank.
    const bool isMissing = IsInputInvalid(MailConfig::mailSender()) || IsInputInvalid(MailConfig::mailPWD()) ||
                           IsInputInvalid(MailConfig::mailReceiver());
    if (isMissing) Log::e("MailConfig info missing.");
    return !isMissing;
}

// Input of nothing but whitespace counts as missing too.
bool MailMgr::IsInputInvalid(std::string_view input) { return Base::TrimView(input).empty(); }

}  // namespace Pellam
