#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

// The mailbox that feedback is sent from, and where it goes. The password is no part of the asset, which every
// player gets.
class MailConfig : public Engine::Asset {
public:
    enum class MailClientType { HOTMAIL, GMAIL, CUSTOM };

    static constexpr std::string_view MAIL_CONFIG_PATH = "Resources/Config/MailConfig";
    static constexpr const char* kPasswordVariable = "TORVANE_MAIL_PASSWORD";
    static constexpr const char* kPasswordFile = "mail-password";

    static void Describe(Engine::Fields<MailConfig>& fields);

    // Loaded on first use. Never null: without the asset it logs an error, and sender and receiver are empty.
    static MailConfig* S();

    static const std::string& mailSender() { return S()->m_MailSender; }
    // From the environment, or else from that file in the data folder if only its owner can read it.
    static std::string mailPWD();
    static const std::string& mailReceiver() { return S()->m_MailReceiver; }
    static int smtpPort() { return S()->m_SmtpPort; }
    static bool enableSSL() { return S()->m_EnableSSL; }
    static MailClientType mailClient() { return S()->m_MailClient; }
    static const std::string& customSmtp() { return S()->m_CustomSmtp; }

    // The fields as content names them.
    std::string m_MailSender;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_CustomSmtp;
};

// Mails a player's feedback to the developers. How it went is only logged.
class MailMgr : public TSingleton<MailMgr> {
public:
    // Returns at once. The attachment's path may be empty.
    void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath = {});
    // Logs an error when it isn't.
    static bool IsMailConfValid();
    static bool IsInputInvalid(std::string_view input);

    // Runs on the main thread after each mail that the server took.
    Run<> sentCallback;
};

}  // namespace Pellam
