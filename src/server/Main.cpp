/*
 * Runs the server as a command-line program: main turns the options into a Deployment, and
 * ServeUntilSignalled serves it until SIGINT or SIGTERM arrives. Errors thrown on the way are
 * logged to stderr and give a failing exit code.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "base/Log.h"
#include "server/core/Dispatcher.h"
#include "server/http/HttpServer.h"

namespace Halvex::Server {
namespace {

constexpr int HighestPort = 65535;

/// Every open connection holds a descriptor, and a busy server has more of them than the usual soft limit allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Raising the limit is a best effort: on failure the server runs on with the limit that it
    // has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilSignalled(Deployment deployment, int port) {
    RaiseDescriptorLimit();
    // Blocked before any thread starts, so that these reach no thread but the one that waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HttpServer http(port);
    // With port 0 the address is known only once the server object exists, so the URL is filled in
    // here, before the dispatcher is built from the deployment.
    deployment.Url = http.Url();
    Dispatcher dispatcher(deployment);
    http.Start([&dispatcher](const HttpRequest& request) { return dispatcher.Handle(request); });
    fmt::print("listening on {}\n", http.Url());
    // Output to a pipe is buffered, so without the flush a process that waits for this line might
    // not see it.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during the start is still pending, as it was blocked, and ends the wait
    // at once.
    sigwait(&stopSignals, &received);
    dispatcher.StopWaiting();
    // The handler refers to the dispatcher, which is destroyed before http, so serving has to stop
    // while both still exist.
    http.Stop();
}

}  // namespace
}  // namespace Halvex::Server

int main(int argc, char** argv) {
    using namespace Halvex;

    Server::Deployment deployment;
    int port = 0;
    int ticketSeconds = static_cast<int>(deployment.TicketLife.count());

    CLI::App options("The local stand-in for the hosted services of Halvex.", "halvex-server");
    options.add_option("--data-dir", deployment.DataFolder, "The folder of the database and of content/")->required();
    options.add_option("--port", port, "The port on loopback; 0, the default, takes any free one")
        ->check(CLI::Range(0, Server::HighestPort));
    options.add_option("--title-data", deployment.TitleDataFile, "A document to serve in place of the game's own");
    options.add_option("--ticket-seconds", ticketSeconds, "How long a login lasts")->capture_default_str();

    const Log::Listener log([](const Log::Line& line) { fmt::print(stderr, "halvex-server: {}\n", line.Text); });
    try {
        options.parse(argc, argv);
        deployment.TicketLife = std::chrono::seconds(ticketSeconds);
        Server::ServeUntilSignalled(deployment, port);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        // Caught ahead of std::exception, from which it derives, so that asking for help prints
        // the help and does not count as a failure.
        return options.exit(help);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return EXIT_FAILURE;
    }
}
