#include "pellam/sdk/SDKAdapter.h"

#include <map>
#include <stdexcept>

#include "pellam/sdk/SDKConfig.h"

namespace Pellam {
namespace {

std::map<std::string, SDKAdapterRegistry::Factory, std::less<>> s_Factories;

}  // namespace

int AbstractSDKAdapter::GetPriorityScore() const { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }

bool AbstractSDKAdapter::InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) {
    m_AdapterConfig = adapterConfig;
    return DoAdapterInit(config, adapterConfig);
}

int SDKFacade::GetPriorityScore() const { ThrowNotImplemented("GetPriorityScore"); }

bool SDKFacade::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) { ThrowNotImplemented("InitWithConfig"); }

void ThrowNotImplemented(std::string_view operation) {
    throw std::logic_error(std::string(operation) + " is not implemented");
}

void SDKAdapterRegistry::Add(std::string className, Factory factory) {
    s_Factories[std::move(className)] = std::move(factory);
}

SDKAdapterRegistry::Factory SDKAdapterRegistry::Find(std::string_view className) {
    const auto found = s_Factories.find(className);
    return found == s_Factories.end() ? nullptr : found->second;
}

}  // namespace Pellam
