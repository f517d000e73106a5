#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex {

/// One of the project's programs, talked to line by line. It is killed if it is still running at the end.
class ChildProcess {
public:
    /// `Unwritable` puts standard error on a device where every write fails, as on a full disk.
    enum class Errors { PassThrough, AmongLines, Unwritable };

    /// `command` is the name of a program beside the test's own, and its options. `environment` has "NAME=value"
    /// entries that go before the test's.
    explicit ChildProcess(std::vector<std::string> command, Errors errors = Errors::PassThrough,
                          std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(std::string_view line);
    /// Waits for a line; nothing once the output has ended.
    std::optional<std::string> ReadLine();
    std::vector<std::string> ReadAllLines();

    /// Ends its input and waits for it. Gives its exit status, or 128 plus the signal that ended it.
    int Finish();
    /// After `SIGSTOP`, returns once it has stopped.
    void Signal(int signal);
    /// As `kill -9` does.
    void Kill();
    bool IsFinished() const { return _status.has_value(); }
    pid_t Id() const { return _id; }

private:
    pid_t _id = 0;
    int _socket = -1;
    std::string _unread;
    std::optional<int> _status;
};

}  // namespace Halvex
