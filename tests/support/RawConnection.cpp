#include "support/RawConnection.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "base/Text.h"

namespace Halvex {

RawConnection::RawConnection(const std::string& url) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(ParseInt(url.substr(url.rfind(':') + 1)).value())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "connect");
    }
}

RawConnection::RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    std::swap(_socket, other._socket);
    return *this;
}

RawConnection::~RawConnection() {
    if (_socket >= 0) close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

bool RawConnection::HeardBack() const {
    pollfd watched{.fd = _socket, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

std::string RawConnection::Received() {
    std::string received;
    std::array<char, 4096> bytes{};
    while (HeardBack()) {
        const ssize_t count = recv(_socket, bytes.data(), bytes.size(), 0);
        if (count <= 0) break;
        received.append(bytes.data(), count);
    }
    return received;
}

void AllowConnections(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count + 100));
    setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_GE(limit.rlim_cur, count + 100);
}
}  // namespace Halvex
