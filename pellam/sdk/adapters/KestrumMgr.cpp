/*
 * Starts the Kestrum client through a singleton when its adapter is initialised, and fills the
 * adapter's own list of ignored event ids.
 */
#include "pellam/sdk/adapters/KestrumMgr.h"

#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"

namespace Pellam {

void KestrumMgr::Init(const KestrumConfig& config) {
    m_Client = std::make_unique<Kestrum::Api::KestrumClient>();
    m_Client->Init(config);
}

bool KestrumAdapter::IsIgnoreEvt(const std::string& eventID) const {
    // An exact match on the id. The list is empty until DoAdapterInit fills it.
    return std::ranges::count(m_LstEmbedIgnore, eventID) > 0;
}

bool KestrumAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    m_LstEmbedIgnore = {DataAnalysisDefine::W_AD_IMP};
    KestrumMgr::S()->Init(ConfigAs<KestrumConfig>(adapterConfig));
    return true;
}

}  // namespace Pellam
