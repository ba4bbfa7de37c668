#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "pellam/kernel/Singleton.h"
#include "pellam/sdk/SDKAdapter.h"

namespace Pellam {

// The platform's part of the account service. A platform without a cipher gives no bytes.
class IAccountAdapter {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IAccountAdapter() = default;

    virtual std::string GetOpenUdid() = 0;
    // Compresses and encrypts the body of a request.
    virtual std::optional<Bytes> Encrypt(const std::string& json) = 0;
    // Decrypts the body of a reply, which isn't compressed.
    virtual std::optional<Bytes> Decrypt(const Bytes& data) = 0;
};

class AndroidAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
public:
    std::string GetOpenUdid() override;
    std::optional<Bytes> Encrypt(const std::string& json) override;
    std::optional<Bytes> Decrypt(const Bytes& data) override;
};

class DefauleAccountAdapter : public AbstractSDKAdapter, public IAccountAdapter {
public:
    std::string GetOpenUdid() override { return "openudid"; }
    std::optional<Bytes> Encrypt(const std::string&) override { return std::nullopt; }
    std::optional<Bytes> Decrypt(const Bytes&) override { return std::nullopt; }
};

class IOSAccountAdapter : public DefauleAccountAdapter {};

// The device's open identifier and the cipher of account requests. Before Init it answers as the default adapter.
class AccountMgr : public TSingleton<AccountMgr>, public IAccountAdapter, public SDKFacade {
public:
    void Init() { m_Adapter = std::make_unique<AndroidAccountAdapter>(); }

    std::string GetOpenUdid() override { return m_Adapter->GetOpenUdid(); }
    std::optional<Bytes> Encrypt(const std::string& json) override { return m_Adapter->Encrypt(json); }
    std::optional<Bytes> Decrypt(const Bytes& data) override { return m_Adapter->Decrypt(data); }

private:
    std::unique_ptr<IAccountAdapter> m_Adapter = std::make_unique<DefauleAccountAdapter>();
};

}  // namespace Pellam
