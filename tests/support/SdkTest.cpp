/*
 * Starts the analytics and SDK managers on a simulated application and shows a test what they
 * reported. The evidence is the journal file in the data folder, one JSON record a line with a
 * service, an event and its parameters. Sent, Labels and Events read the whole file anew at each
 * call, so their results grow as the test goes on. Beside that, Heard collects events from the
 * event system and ShownTexts reads the screen.
 */
#include "tests/support/SdkTest.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/sdk/JsonReply.h"
#include "pellam/sdk/SDKMgr.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIDataTable.h"
#include "platform/analytics/Journal.h"

namespace Testing {
namespace {

using namespace Pellam;

// It takes every event of the hub.
constexpr std::string_view kProbe = "thinkingdata";
constexpr int kStartFrames = 6;

// A journal that doesn't exist yet counts as empty.
std::vector<std::string> ReadJournal() {
    return Base::Split(Base::ReadFile(DataFolder() / Platform::Journal::kFileName).value_or(""), '\n');
}

}  // namespace

SdkTest::SdkTest(const Engine::ApplicationOptions& options) : PlayTest(options) {
    ResMgr::S()->InitResMgr();
    // The second value names the asset, which can differ from the id: VideoADPanel loads
    // "ADVideoPanel".
    const std::pair<EnumKey, const char*> panels[] = {
        {EngineUI::MaskPanel, "MaskPanel"},      {EngineUI::FloatMessagePanel, "FloatMessagePanel"},
        {EngineUI::RatePanel, "RatePanel"},      {SDKUI::AdTestPanel, "AdTestPanel"},
        {SDKUI::NativeAdPanel, "NativeAdPanel"}, {SDKUI::VideoADPanel, "ADVideoPanel"},
        {SDKUI::FBTestPanel, "FBTestPanel"},     {SDKUI::FBLoginPanel, "FBLoginPanel"},
        {SDKUI::FBLogoutPanel, "FBLogoutPanel"}, {SDKUI::FBPlayerInfoPanel, "FBPlayerInfoPanel"},
        {SDKUI::FBRankPanel, "FBRankPanel"},     {SDKUI::CrossExtensionPanel, "CrossExtensionPanel"},
    };
    UIDataTable::SetABMode(true);
    for (const auto& [id, name] : panels) UIDataTable::AddPanelData(id, nullptr, name);
    UIDataTable::AddPanelData(SDKUI::AdDisplayer, nullptr, "AdDisplayer", false, 1);
}

void SdkTest::StartAnalytics() {
    DataAnalysisMgr::S()->Init();
    DataAnalysisMgr::S()->InitSupplement();
    Step();
}

void SdkTest::StartSdk() {
    SDKMgr::S()->Init();
    Step(kStartFrames);
}

SdkTest::Texts SdkTest::Sent(std::string_view service, std::string_view event) {
    // Matched as text, so it relies on the journal writing these keys first, in this order and
    // without spaces.
    const std::string head =
        R"({"service":")" + std::string(service) + R"(","event":")" + std::string(event) + R"(","parameters":)";
    Texts found;
    for (const std::string& line : ReadJournal()) {
        // Cuts off the head and the record's closing brace. What is left of
        // {"service":"s","event":"e","parameters":{"n":1}} is {"n":1}.
        if (line.starts_with(head)) found.push_back(line.substr(head.size(), line.size() - head.size() - 1));
    }
    return found;
}

SdkTest::Texts SdkTest::Labels(std::string_view event) {
    Texts labels = Sent(kProbe, event);
    // Each entry is replaced by its own label, which keeps the order and the count of the events.
    for (std::string& entry : labels) entry = JsonReply::Parse(entry)["label"].AsText();
    return labels;
}

SdkTest::Texts SdkTest::Events(std::string_view prefix) {
    Texts found;
    for (const std::string& line : ReadJournal()) {
        const JsonReply record = JsonReply::Parse(line);
        const std::string event = record["event"].AsText();
        // Counting a single service lists an event once even if the hub passed it to several.
        if (record["service"].AsText() == kProbe && event.starts_with(prefix)) found.push_back(event);
    }
    return found;
}

const std::vector<Base::Args>& SdkTest::Heard(EnumKey id) {
    // Registers at the first call for an id only, or the arguments would be recorded twice. The
    // listener keeps a reference to the entry, so m_Heard must not move its values when it grows.
    const auto [entry, isNew] = m_Heard.try_emplace(id.value());
    if (isNew)
        EventSystem::S()->Register(
            id, {&m_Listener, [&list = entry->second](int, const Args& args) { list.push_back(args); }});
    return entry->second;
}

SdkTest::Texts SdkTest::ShownTexts() {
    Texts texts;
    for (const auto& text : Engine::Scenes::FindComponents<Engine::Text>()) {
        // Texts that are disabled or not visible on the screen are left out.
        if (text->IsEnabled() && Engine::IsShownOnScreen(text->Object())) texts.push_back(text->GetText());
    }
    return texts;
}

// Builds a table from comma-separated rows, with only the first column named and all of them typed
// as strings. The row "1,a,b" has two commas, so the header becomes "ID,," and
// "string,string,string" before the commas turn into tabs. There must be at least one row, the
// first sets the number of columns, and no cell can contain a comma.
std::string SdkTest::Table(const Texts& lines) {
    const std::string emptyCells(std::ranges::count(lines.front(), ','), ',');
    const std::string text = "ID" + emptyCells + "\nstring" + Base::Replace(emptyCells, ",", ",string") + "\n" +
                             Base::Join(lines, "\n") + "\n";
    return Base::Replace(text, ",", "\t");
}

}  // namespace Testing
