/*
 * Wraps one blocking TCP socket to a server on this machine, so that tests can send exact bytes
 * and see when the connection closes. The object owns the descriptor, and -1 marks one that owns
 * nothing. Waiting is done with `poll`, reading with `recv`.
 */
#include "support/RawConnection.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "base/Text.h"

namespace Halvex {

RawConnection::RawConnection(const std::string& url) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Only the port is taken from the address, from behind its last colon; the host is always
    // loopback. An address that does not end in a number throws here.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(ParseInt(url.substr(url.rfind(':') + 1)).value())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "connect");
    }
}

RawConnection::RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    // The former socket moves into `other`, whose destructor closes it.
    std::swap(_socket, other._socket);
    return *this;
}

RawConnection::~RawConnection() {
    if (_socket >= 0) close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    // Without `MSG_NOSIGNAL`, writing to a closed connection would raise `SIGPIPE` and end the
    // test process.
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

bool RawConnection::AwaitAnswer(std::chrono::milliseconds patience) const {
    pollfd watched{.fd = _socket, .events = POLLIN};
    return poll(&watched, 1, static_cast<int>(patience.count())) > 0;
}

std::string RawConnection::ReceivedSoFar() {
    std::string bytes;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = recv(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) bytes.append(buffer.data(), count);
    return bytes;
}

RawConnection::Received RawConnection::ReceiveUntilClosed(std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    Received received;
    std::array<char, 4096> bytes{};
    while (!received.Closed) {
        // Rounded up, so that a remaining 0.4 ms becomes a wait of 1 ms and not an early end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd watched{.fd = _socket, .events = POLLIN};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t count = recv(_socket, bytes.data(), bytes.size(), 0);
        // Zero is an orderly close; an error such as a reset counts as closed too.
        received.Closed = count <= 0;
        if (count > 0) received.Bytes.append(bytes.data(), static_cast<size_t>(count));
    }
    return received;
}

void AllowConnections(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Never lowers the soft limit, nor passes the hard one. For 1000 connections, a soft limit of
    // 256 becomes 1100 if the hard limit allows it; otherwise the check below fails.
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count + 100));
    setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_GE(limit.rlim_cur, count + 100);
}

}  // namespace Halvex
