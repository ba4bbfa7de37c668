#pragma once

#include <functional>
#include <string>

namespace Platform {

struct SmtpAccount {
    std::string host;
    int port = 587;
    bool useTls = true;  // the send then fails unless the server offers STARTTLS and its certificate holds
    std::string user;
    std::string password;
};

// A plain-text mail in UTF-8. No field can add a header or end the message, whatever it holds.
struct Mail {
    std::string senderAddress;
    std::string senderName;
    std::string recipient;
    std::string subject;
    std::string body;
    std::string attachmentPath;  // empty for none
};

struct MailResult {
    bool isCancelled = false;  // the application ended first
    std::string error;         // empty when the server took the mail
};

// Submits the mail on the network thread. `onDone` runs once, on the main thread, in a later frame.
void SendMail(const SmtpAccount& account, const Mail& mail, std::function<void(const MailResult&)> onDone);

}  // namespace Platform
