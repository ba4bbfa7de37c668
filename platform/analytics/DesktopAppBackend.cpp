/*
 * Keeps the remote values as two texts of "key=value" lines, one fetched and one active. Fetch
 * fills the first from the server file; Activate makes it the active one and saves it for the
 * constructor of the next run. Lookups search the active text and then the defaults, so a fetch
 * alone changes no value.
 */
#include "platform/analytics/DesktopAppBackend.h"

#include "base/Console.h"
#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "platform/MainQueue.h"
#include "platform/analytics/Journal.h"

namespace Platform {
namespace {

std::string ReadDataFile(std::string_view name) {
    return Base::ReadFile(Engine::App::GetDataFolder() / name).value_or("");
}

}  // namespace

std::unique_ptr<AppBackend> AppBackend::CreateStandIn() { return std::make_unique<DesktopAppBackend>(); }

// Both texts start out equal, so activating without a fetch does nothing. This relies on m_Active
// being declared before m_Fetched.
DesktopAppBackend::DesktopAppBackend() : m_Active(ReadDataFile(kActiveFile)), m_Fetched(m_Active) {}

void DesktopAppBackend::CheckDependencies(std::function<void(const std::string& problem)> onDone) {
    RunOnMainThread([onDone = std::move(onDone)] { onDone(""); });
}

void DesktopAppBackend::LogEvent(const std::string& name, const EventParams& params) {
    Journal::Write("firebase", name, params);
}

std::string DesktopAppBackend::GetValue(const std::string& key) const {
    for (const std::string& line : Base::Split(m_Active, '\n')) {
        // The '=' is part of the match, so "ad" doesn't find "ads=1". The first matching line
        // wins, and "ad=" gives empty text rather than the default.
        if (line.starts_with(key + '=')) return Base::Trim(line.substr(key.size() + 1));
    }
    const auto found = m_Defaults.find(key);
    return found == m_Defaults.end() ? "" : found->second;
}

void DesktopAppBackend::Fetch(std::function<void(FetchStatus)> onDone) {
    m_Fetched = ReadDataFile(kServerFile);
    RunOnMainThread([onDone = std::move(onDone)] { onDone(FetchStatus::Success); });
}

void DesktopAppBackend::Activate() {
    // The texts are compared when the queue gets here, so a fetch made in the meantime is
    // activated too.
    RunOnMainThread([this] {
        if (m_Active == m_Fetched) return;
        m_Active = m_Fetched;
        const auto warn = [](const std::optional<std::string>& error) {
            if (error) Base::Console::Warning("The remote values weren't kept: " + *error);
        };
        Base::FileWriter::Shared().Write(Engine::App::GetDataFolder() / kActiveFile, m_Active, warn);
    });
}

}  // namespace Platform
