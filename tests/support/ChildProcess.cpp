/*
 * Starts a program beside the tests and talks with it in lines over one socket, which serves as
 * both its input and its output. Finish ends the child's input and waits for it to exit by itself,
 * while Kill forces the end; both leave the exit status in _status, which also marks that the
 * process has been reaped. The destructor kills whatever still runs before it closes the socket.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "base/Files.h"

namespace Halvex {
namespace {

constexpr int NotStartedStatus = 127;
// A child killed by signal 9 gives 137, as in a shell.
constexpr int SignalStatusBase = 128;

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is how
// execve finds the end of a list.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, Errors errors, std::vector<std::string> environment) {
    command.front() = ProgramFolder() / command.front();
    for (char** inherited = environ; *inherited; ++inherited) environment.emplace_back(*inherited);

    // Unlike a pipe, a socket can be written to after the child's death without a signal ending the test.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    const int unwritable = errors == Errors::Unwritable ? open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
    // Made before the fork, as allocating memory in the child could hang on a lock that another
    // thread held.
    const std::vector<char*> arguments = NullTerminated(command);
    const std::vector<char*> variables = NullTerminated(environment);

    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (_id == 0) {
        // A test that crashes must leave no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // As from a terminal, even when the tests were started to outlive theirs.
        std::signal(SIGHUP, SIG_DFL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (errors == Errors::AmongLines) dup2(ends[1], STDERR_FILENO);
        if (errors == Errors::Unwritable) dup2(unwritable, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        execve(arguments.front(), arguments.data(), variables.data());
        // Unlike exit, this neither runs the test's own exit handlers nor writes out its buffers a
        // second time.
        _exit(NotStartedStatus);
    }
    // With this copy open, reading would never come to an end after the child's death.
    close(ends[1]);
    if (unwritable >= 0) close(unwritable);
    _socket = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    close(_socket);
}

void ChildProcess::WriteLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Blocks until a whole line is there. If "a\nb" arrives, "a" is returned and "b" waits in _unread
// for the rest of its line.
std::optional<std::string> ChildProcess::ReadLine() {
    while (_unread.find('\n') == _unread.npos) {
        char buffer[16384];
        const ssize_t count = read(_socket, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        _unread.append(buffer, static_cast<size_t>(count));
    }
    std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

std::vector<std::string> ChildProcess::ReadAllLines() {
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = ReadLine()) lines.push_back(*line);
    return lines;
}

int ChildProcess::Finish() {
    if (!_status) {
        shutdown(_socket, SHUT_WR);
        int outcome = 0;
        waitpid(_id, &outcome, 0);
        _status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : SignalStatusBase + WTERMSIG(outcome);
    }
    return *_status;
}

void ChildProcess::Signal(int signal) {
    // Once reaped, the id may belong to another process.
    if (_status) return;
    kill(_id, signal);
    siginfo_t stopped;
    // kill returns before the child has stopped. WNOWAIT leaves its state for Finish to collect,
    // and WEXITED keeps a child that died first from blocking this.
    if (signal == SIGSTOP) waitid(P_PID, _id, &stopped, WSTOPPED | WEXITED | WNOWAIT);
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    Finish();
}

}  // namespace Halvex
