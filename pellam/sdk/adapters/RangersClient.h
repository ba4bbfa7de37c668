/*
 * Lets game code send events and read A/B values without touching the AppLog library itself.
 * Callers ask RangersClientMgr for the client and see it as an IRangersClient. InitConf has to
 * come first: until then the Android client drops events and user ids and answers A/B reads with
 * the caller's default.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellam/kernel/Singleton.h"
#include "pellam/sdk/analytics/ParamMap.h"
#include "platform/bridge/ClassBridge.h"

namespace Pellam {

// The AppLog library, as one platform offers it.
class IRangersClient {
public:
    // Virtual because the manager deletes the client through a pointer to this interface.
    virtual ~IRangersClient() = default;

    virtual void InitConf(const std::string& appId, const std::string& channel) = 0;
    // The Android client drops an id given before InitConf and does not keep it for later, so set
    // it again after the start.
    virtual void SetUserId(const std::string& uuid) = 0;
    // The parameters may be null.
    virtual void SendEvent(const std::string& label, const ObjectMap* dictParams) = 0;
    // A returned default looks the same as a configured value equal to it, so the caller cannot
    // tell the two apart.
    virtual int GetABIntValue(const std::string& key, int defaultVal) = 0;
    virtual std::string GetABStringValue(const std::string& key, const std::string& defaultVal) = 0;
    virtual bool GetABBoolValue(const std::string& key, bool defaultVal) = 0;
    // Empty while the library has not been started.
    virtual std::optional<std::string> GetABVersion() = 0;
};

// For platforms without the library.
class RangersDummyClient : public IRangersClient {
public:
    void InitConf(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SendEvent(const std::string&, const ObjectMap*) override {}
    int GetABIntValue(const std::string&, int defaultVal) override { return defaultVal; }
    std::string GetABStringValue(const std::string&, const std::string& defaultVal) override { return defaultVal; }
    bool GetABBoolValue(const std::string&, bool defaultVal) override { return defaultVal; }
    std::optional<std::string> GetABVersion() override { return std::nullopt; }
};

// Calls the library through the class bridge. Before InitConf it behaves as the dummy does.
class RangersAndroidClient : public IRangersClient {
public:
    RangersAndroidClient();

    void InitConf(const std::string& appId, const std::string& channel) override;
    void SetUserId(const std::string& uuid) override;
    void SendEvent(const std::string& label, const ObjectMap* dictParams) override;
    int GetABIntValue(const std::string& key, int defaultVal) override;
    std::string GetABStringValue(const std::string& key, const std::string& defaultVal) override;
    bool GetABBoolValue(const std::string& key, bool defaultVal) override;
    std::optional<std::string> GetABVersion() override;

private:
    // The default must have the type the getter asks for, since the getter unpacks the result as
    // that type.
    Platform::ForeignValue GetABValue(const std::string& key, const Platform::ForeignValue& defaultVal) const;

    // The context for the library's init. The application below goes to the picker.
    Platform::ForeignRef m_Context;
    Platform::ForeignRef m_Application;
    bool m_Inited = false;
};

// Holds the one client of the run.
class RangersClientMgr : public TSingleton<RangersClientMgr> {
public:
    // The reference stays good for the manager's lifetime, as the client is created once and not
    // replaced.
    IRangersClient& GetInstance();

private:
    std::unique_ptr<IRangersClient> m_RangersInstance;
};

}  // namespace Pellam
