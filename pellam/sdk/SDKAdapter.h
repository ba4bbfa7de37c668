#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Pellam {

class SDKConfig;
struct SDKAdapterConfig;

// What stands between a manager and one outside SDK.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;

    virtual int GetPriorityScore() const = 0;
    // True when the adapter is ready for use. `adapterConfig` may be null, and must outlive the adapter's use.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) = 0;
};

// The usual adapter: it keeps its settings, and sets itself up in DoAdapterInit.
class AbstractSDKAdapter : public ISDKAdapter {
public:
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

protected:
    virtual bool DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) { return true; }

    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

// A manager that offers the adapter interface but isn't set up through it: both operations throw.
class SDKFacade : public ISDKAdapter {
public:
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

// The config as the class that an adapter needs. Throws std::invalid_argument when it is null or of another class.
template <class T>
const T& ConfigAs(const SDKAdapterConfig* adapterConfig) {
    const T* config = dynamic_cast<const T*>(adapterConfig);
    if (!config) throw std::invalid_argument("The adapter was given another adapter's config");
    return *config;
}

// Throws std::logic_error.
[[noreturn]] void ThrowNotImplemented(std::string_view operation);

// Makes adapters by the class names that their configs give.
namespace SDKAdapterRegistry {

// It makes a new adapter, or hands out the one instance of a class that has only one.
using Factory = std::function<std::shared_ptr<ISDKAdapter>()>;

void Add(std::string className, Factory factory);
template <class T>
void Add(std::string className) {
    Add(std::move(className), [] { return std::make_shared<T>(); });
}
// Empty for an unknown name.
Factory Find(std::string_view className);

}  // namespace SDKAdapterRegistry
}  // namespace Pellam
