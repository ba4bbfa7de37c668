#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace Testing {

// An EngineTest that can also run play-script commands between its own steps and checks. Call m_Driver.Boot() to
// start the game. An error that the test expects needs both AllowError and the script's `allow`.
class PlayTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    // Gives what the commands printed. A failed command throws, which fails the test.
    std::string Play(std::string_view script) {
        m_Output.str({});
        m_Driver.Play(script);
        return m_Output.str();
    }

    std::ostringstream m_Output;
    Drive::Driver m_Driver{m_App, m_Output};
};

}  // namespace Testing
