#pragma once

#include <map>
#include <string_view>

#include "platform/analytics/AppBackend.h"

namespace Platform {

// Events go to the journal and no message ever comes. The part of the server is played by an optional file in the
// data folder with lines of "key=value"; a fetch always succeeds.
class DesktopAppBackend : public AppBackend {
public:
    static constexpr std::string_view kServerFile = "remote-server.txt";
    static constexpr std::string_view kActiveFile = "remote-active.txt";

    DesktopAppBackend();

    void CheckDependencies(std::function<void(const std::string& problem)> onDone) override;
    void LogEvent(const std::string& name, const EventParams& params) override;
    void SetDefaults(const TextParams& defaults) override { m_Defaults = {defaults.begin(), defaults.end()}; }
    std::string GetValue(const std::string& key) const override;
    void Fetch(std::function<void(FetchStatus)> onDone) override;
    void Activate() override;
    void ListenForMessages(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {}

private:
    std::map<std::string, std::string> m_Defaults;
    std::string m_Active;
    std::string m_Fetched;
};

}  // namespace Platform
