#pragma once

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <string_view>

namespace Halvex {

/// A socket that speaks to the server by hand.
class RawConnection {
public:
    struct Received {
        std::string Bytes;
        bool Closed = false;
    };

    explicit RawConnection(const std::string& url);
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    ~RawConnection();

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes);
    /// Whether the server has answered or closed, without waiting.
    bool HeardBack() const { return AwaitAnswer(std::chrono::milliseconds(0)); }
    /// Whether the server answers or closes within that time.
    bool AwaitAnswer(std::chrono::milliseconds patience) const;
    /// What has arrived so far, without waiting.
    std::string ReceivedSoFar();
    /// What the server sends until it closes the connection, for this long at most.
    Received ReceiveUntilClosed(std::chrono::milliseconds within);

private:
    int _socket;
};

/// Enough descriptors for this many connections at once, and some to spare.
void AllowConnections(rlim_t count);

}  // namespace Halvex
