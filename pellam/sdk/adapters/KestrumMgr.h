#pragma once

#include "pellam/kernel/Singleton.h"
#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/adapters/KestrumClient.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"

namespace Pellam {

// The game's way to the in-house analytics SDK. Its operations do nothing before Init.
class KestrumMgr : public TSingleton<KestrumMgr>, public Kestrum::Platforms::KestrumForwarder {
public:
    // Starts the SDK with a new client.
    void Init(const KestrumConfig& config) override;
};

// Starts that SDK with the other analytics services. None of the hub's events goes to it.
class KestrumAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    std::string Platform() const override { return "embed"; }
    bool IsIgnoreEvt(const std::string& eventID) const;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    EventIDs m_LstEmbedIgnore;
};

}  // namespace Pellam
