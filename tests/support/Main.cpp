/*
 * Starts the test program and, when several tests are selected, runs each in a fresh copy of the
 * same program. main prepares the environment and adds a listener, which GoogleTest calls before
 * the first test. The listener starts the copies one after another, prints the totals and ends the
 * process itself.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/Console.h"
#include "tests/support/Paths.h"

namespace {

// A process makes one application, so a run of several tests gives each a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // A copy is started with a filter for a single test, so it returns here and lets
        // GoogleTest run that test as usual. Without this the copies would start copies endlessly.
        if (all.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                // The loops also pass tests that the filter left out or that are disabled, hence
                // should_run.
                if (test.should_run() && !RunAlone(std::string(suite.name()) + "." + test.name())) ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        // Returning instead would let GoogleTest run all the tests again in this process.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    // Shows the test's output only if it fails.
    static bool RunAlone(const std::string& name) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        const std::string filter = "--gtest_filter=" + name;
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), std::fclose);
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            dup2(fileno(output.get()), STDOUT_FILENO);
            dup2(fileno(output.get()), STDERR_FILENO);
            execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
            // Reached only when execl fails. _exit leaves out the exit handlers copied from the
            // parent.
            _exit(EXIT_FAILURE);
        }
        // Stays nonzero if the process can't be waited for, so that the test counts as failed.
        int status = -1;
        waitpid(child, &status, 0);
        if (status == 0) return true;
        // The child wrote through the same file position, which now stands behind its output.
        std::rewind(output.get());
        for (int c; (c = std::fgetc(output.get())) != EOF;) std::putchar(c);
        std::printf("FAILED %s%s\n\n", name.c_str(), WIFSIGNALED(status) ? " (crashed)" : "");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Nothing that a test starts can reach the user's own save or screen.
    setenv("XDG_DATA_HOME", Testing::TempFolder().c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Base::Console::SetLeastPrinted(Base::Severity::Warning);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
