#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/scene/Template.h"
#include "tests/support/Paths.h"

namespace Testing {

// Records what is written to the console while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // How many messages of any severity contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> GetLines(Base::Severity least = Base::Severity::Info) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Base::Severity, std::string>> m_Messages;
    int m_Listener;
};

// A simulated application on the real package, with every class registered and an empty scene. An error or an
// exception in the log fails the test unless it was announced.
class EngineTest : public testing::Test {
protected:
    EngineTest() : EngineTest(DefaultOptions()) {}
    explicit EngineTest(const Engine::ApplicationOptions& options);
    ~EngineTest() override;

    // 540x960, seed 1, at 2026-01-15 12:00:00, in DataFolder().
    static Engine::ApplicationOptions DefaultOptions();

    void Step(int frames = 1);
    void Wait(double seconds);
    // Steps until the condition holds; false when that many simulated seconds pass first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    // The same for work that takes real time, such as a download: it sleeps between frames.
    bool AwaitOutside(const std::function<bool()>& condition, double realSeconds = 60);

    // A template from YAML text, which may include those in content/. The name makes it known to Engine::Assets.
    static std::shared_ptr<Engine::Template> MakeTemplate(std::string_view yaml, std::string name = {});
    static Engine::Handle<Engine::SceneObject> Spawn(std::string_view yaml,
                                                     Engine::Handle<Engine::SceneObject> parent = {});

    // Errors and exceptions containing the text are tolerated, or are also required by the end of the test.
    void AllowError(std::string text) { m_Allowed.push_back(std::move(text)); }
    void ExpectError(std::string text) { m_Expected.push_back(std::move(text)); }

    LogCapture m_Log;
    Engine::Application m_App;

private:
    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Expected;
};

}  // namespace Testing
