/*
 * Drives a separate `halvex-playtest` through its standard streams, with one line out for each
 * command and one JSON line back. Answers carry no mark of their command, so they pair up by order
 * alone. The destructor makes the last checks, on the log and on the exit status.
 */
#include "support/PlaytestProcess.h"

#include <gtest/gtest.h>

#include "base/Log.h"

namespace Halvex {
namespace {

std::vector<std::string> CommandFor(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
    options.insert(options.begin(), {"halvex-playtest", "--data-dir", dataFolder.string()});
    return options;
}

}  // namespace

PlaytestProcess::PlaytestProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options)
    : _process(CommandFor(dataFolder, std::move(options))) {}

PlaytestProcess::~PlaytestProcess() {
    // A process that has already ended can neither be asked for its log nor be expected to give
    // status 0.
    if (_process.IsFinished()) return;
    Guarded([this] {
        const Json log = Do("log");
        for (const Json& line : log["lines"].AsArray()) {
            EXPECT_NE(line["level"].AsString(), Log::LevelName(Log::Level::Exception)) << line["text"].AsString();
        }
    });
    EXPECT_EQ(_process.Finish(), 0) << "halvex-playtest did not end cleanly";
}

Json PlaytestProcess::Ask(std::string_view command) {
    _process.WriteLine(command);
    const std::optional<std::string> answer = _process.ReadLine();
    if (!answer) {
        throw std::runtime_error(
            fmt::format("halvex-playtest ended with status {} at: {}", _process.Finish(), command));
    }
    return Json::Parse(*answer);
}

}  // namespace Halvex
