#pragma once

#include <cstdint>
#include <string_view>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Facts about this installation and switches from outside. Its first use is remembered as the first start.
class ConfigMgr final : public TSingleton<ConfigMgr> {
public:
    static constexpr std::string_view STARTTIMEKEY = "key_firstopen_second";
    static constexpr std::string_view APPSTATEKEY = "key_app_state";

    void OnSingletonInit() override;

    // In whole seconds of UTC since the start of year 1.
    int64_t firstOpenTime() const { return m_FirstOpenTimeTicks; }
    // True unless the remote configuration gives the app another state than "online".
    bool isAppOnline() const;
    // Whether the installation came from a campaign.
    bool isBigBoomOpen() const;
    bool GetBigBoomStateByTime(int64_t /*ticks*/) const { return true; }

private:
    int64_t m_FirstOpenTimeTicks = 0;
};

}  // namespace Pellam
