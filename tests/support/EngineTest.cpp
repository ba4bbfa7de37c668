/*
 * Runs an application for each test and lets the test advance it frame by frame, build objects
 * from YAML and judge the log. LogCapture collects messages from the moment it is built, and the
 * fixture's destructor compares the errors among them with what the test announced. Step, Wait and
 * StepUntil count simulated frames, while AwaitOutside is bounded by real time.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/File.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "game/Register.h"
#include "reserve/Register.h"
#include "tools/drive/Driver.h"
#include "tools/pack/Importer.h"
#include "tools/pack/TemplateExpander.h"

namespace Testing {
namespace {

// Rounds to the nearest frame, since a quotient such as 11.9999 would lose a frame if it were cut
// off.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Engine::Application::kSimulatedFrame)); }

Pack::TemplateExpander ReadShippedTemplates() {
    Pack::TemplateExpander expander;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "content")) {
        const std::string name = file.path().filename();
        // Parsing is put off until a name matches, so folders and other files are never read.
        const auto parse = [&] { return Pack::ParseYaml(Base::ReadFile(file.path()).value(), name); };
        if (name.ends_with(".templates.yaml") || name.ends_with(".parts.yaml")) expander.DefineAll(parse());
        // The name ends at the first dot: Shop.template.yaml defines Shop. The plural ending above
        // does not match here, so no file is defined twice.
        if (name.ends_with(".template.yaml")) expander.Define(name.substr(0, name.find('.')), parse());
    }
    return expander;
}

}  // namespace

// The listener may run as soon as it is registered, and on other threads too, so m_Mutex and
// m_Messages must be constructed before m_Listener.
LogCapture::LogCapture()
    : m_Listener(Base::Console::AddListener([this](Base::Severity severity, std::string_view message) {
          const std::scoped_lock lock(m_Mutex);
          m_Messages.emplace_back(severity, message);
      })) {}

// The listener holds this, so it has to go before the members it writes to.
LogCapture::~LogCapture() { Base::Console::RemoveListener(m_Listener); }

// Counts lines and not occurrences: a line that holds the text twice counts once. The lock is
// taken inside GetLines, and the search runs on its copy.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(GetLines(), [text](const std::string& line) { return Base::Contains(line, text); }));
}

std::vector<std::string> LogCapture::GetLines(Base::Severity least) const {
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> lines;
    for (const auto& [severity, message] : m_Messages) {
        if (severity >= least) lines.push_back(message);
    }
    return lines;
}

EngineTest::EngineTest(const Engine::ApplicationOptions& options) : m_App(options) {
    Torvane::Game::RegisterGame();
    Torvane::RegisterReserve();
}

EngineTest::~EngineTest() {
    // Quitting comes first so that errors logged during shutdown are judged as well.
    m_App.Quit();
    const std::vector<std::string> errors = m_Log.GetLines(Base::Severity::Error);
    // An expected text must occur at least once and then also excuses the lines that contain it.
    // Texts that were in m_Allowed already may be absent.
    for (const std::string& text : m_Expected) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text)));
        m_Allowed.push_back(text);
    }
    for (const std::string& error : errors) {
        const bool announced =
            std::ranges::any_of(m_Allowed, [&](const std::string& text) { return Base::Contains(error, text); });
        EXPECT_TRUE(announced) << "Unexpected error in the log: " << error;
    }
}

Engine::ApplicationOptions EngineTest::DefaultOptions() { return Drive::Driver::GetDefaultOptions(DataFolder()); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_App.Step();
}

void EngineTest::Wait(double seconds) { Step(FramesIn(seconds)); }

// The condition is checked before the first frame and again after the last, so 0 seconds means one
// check and no step. The countdown ends at exactly 0, so seconds must not be negative.
bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

// For work on other threads, which simulated time does not speed up. Frames go on between the
// short sleeps, so results that are delivered in a frame can arrive.
bool EngineTest::AwaitOutside(const std::function<bool()>& condition, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    return true;
}

std::shared_ptr<Engine::Template> EngineTest::MakeTemplate(std::string_view yaml, std::string name) {
    Base::Node document = Pack::ParseYaml(yaml, "test");
    if (Base::Contains(yaml, "include:")) {
        // The shipped templates are read once, at the first text with an include, and shared by
        // the later calls in this process.
        static Pack::TemplateExpander expander = ReadShippedTemplates();
        document = expander.Expand(document);
    }
    // A name in the document wins for the template itself, while the asset is still registered
    // under the name passed in.
    if (!name.empty() && !document.Has("name")) document.Set("name", Base::Node(name));
    const auto result = std::make_shared<Engine::Template>(document);
    if (!name.empty()) Engine::Assets::Add(std::move(name), result);
    return result;
}

Engine::Handle<Engine::SceneObject> EngineTest::Spawn(std::string_view yaml,
                                                      Engine::Handle<Engine::SceneObject> parent) {
    return MakeTemplate(yaml)->Instantiate(parent);
}

}  // namespace Testing
