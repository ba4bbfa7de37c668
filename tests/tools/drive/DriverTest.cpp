/*
 * Runs the built torvane-drive as a separate process, feeds it a script on standard input, and
 * judges it by exit code, output and errors. Wait comes first in each test, since it gives the
 * exit code: 0 for a script that ran through, 1 for a refused option, a failed command or an error
 * in the game's log.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

namespace Drive {
namespace {

using testing::HasSubstr;
using Testing::Process;

// Given options replace the default scene rather than add to it. The closing "-" makes the driver
// read the script from its input.
Process Start(std::string_view script, std::vector<std::string> options = {"--scene", "KitSample"}) {
    options.insert(options.begin(), Testing::BuildFolder() / "torvane-drive");
    options.emplace_back("-");
    return Process(options, script);
}

TEST(Driver, AFailedCommandEndsTheRunWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "there is no command 'dance'"},
        {"try dance", "there is no command 'dance'"},
        {"wait soon", "'soon' is not a number"},
        {"wait 1 2", "'2' is left over"},
        {"until Nothing", "there is no component class 'Nothing'"},
        {"gone KitSample.m_Nothing", "has no field 'm_Nothing'"},
        {"tap KitSample.m_Buy", "is not shown"},
        {"until KitSample.m_Tabs[9] 1", "wasn't shown within 1 s"},
        {"gone KitSample 1", "still shown after 1 s"},
        {"expect KitSample.m_Coins 7", "its text is '1250'"},
    };
    for (const auto& [command, reason] : cases) {
        Process run = Start("# A comment\nuntil KitSample\n" + command + "\ntext KitSample.m_Coins");
        EXPECT_EQ(run.Wait(), 1) << command;
        EXPECT_THAT(run.GetErrors(), testing::AllOf(HasSubstr("line 3 (" + command + ")"), HasSubstr(reason)));
        EXPECT_EQ(run.GetOutput(), "");
    }
}

TEST(Driver, AnOptionWithABlankValueIsRefused) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data", ""}, "--data"}, {{"--seed", " "}, "--seed"},  {{"--start", ""}, "--start"},
        {{"--size=\t"}, "--size"},  {{"--scene", ""}, "--scene"}, {{""}, "script"},
    };
    for (const auto& [options, name] : cases) {
        std::vector<std::string> command{Testing::BuildFolder() / "torvane-drive"};
        command.insert(command.end(), options.begin(), options.end());
        // The blank script name takes the place of "-", so that case must not get both.
        if (name != "script") command.emplace_back("-");
        Process run(command, "wait 1");
        EXPECT_EQ(run.Wait(), 1) << name;
        EXPECT_EQ(run.GetErrors(), "torvane-drive: " + name + ": the value is blank\n");
    }
}

TEST(Driver, AScriptGoesOnAfterARestartAndStopsAtAKill) {
    Process run = Start(R"(
        until KitSample
        try tap KitSample.m_Buy
        text KitSample.m_Coins
        restart kill 60
        wait 1
        restart
        wait 0.5
        stats
        kill
        dance)");
    EXPECT_EQ(run.Wait(), 0) << run.GetErrors();
    // The 30 frames are those of the half second since the last restart, at 60 a second; the
    // earlier wait isn't counted. The unknown command after kill would make the exit code 1 if it
    // were reached.
    EXPECT_THAT(run.GetOutput(), testing::StartsWith("1250\n{\"frames\":30,"));
}

TEST(Driver, AnErrorInTheLogFailsTheRunUnlessItIsAllowed) {
    // A folder in the way of the temporary file makes every write of the preferences fail.
    std::filesystem::create_directories(Testing::DataFolder() / "prefs.json.tmp");
    const std::vector<std::string> options{"--data", Testing::DataFolder()};

    Process strict = Start("wait 3", options);
    EXPECT_EQ(strict.Wait(), 1);
    EXPECT_THAT(strict.GetErrors(), HasSubstr("the game logged: Can't write"));
    // The allow line follows the wait, so an error logged during the wait must not end the run on
    // the spot.
    EXPECT_EQ(Start("wait 3\nallow Can't write", options).Wait(), 0);
}

}  // namespace
}  // namespace Drive
