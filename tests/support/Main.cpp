/*
 * Runs the tests with a log listener in place for the whole run, which turns an unexpected logged
 * exception into a failure of the test running at that moment.
 */
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/Log.h"
#include "support/LogCapture.h"

int main(int argc, char** argv) {
    using namespace Halvex;
    testing::InitGoogleMock(&argc, argv);

    const bool echo = std::getenv("HALVEX_TEST_LOG") != nullptr;
    const Log::Listener watchdog([echo](const Log::Line& line) {
        if (echo) fmt::print(stderr, "{}: {}\n", Log::LevelName(line.Level), line.Text);
        if (line.Level == Log::Level::Exception && !ExpectedExceptions::Any()) {
            ADD_FAILURE() << "An exception reached the log: " << line.Text;
        }
    });
    return RUN_ALL_TESTS();
}
