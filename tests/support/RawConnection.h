#pragma once

#include <sys/resource.h>

#include <string>
#include <string_view>

namespace Halvex {

/// A socket that speaks to the server by hand.
class RawConnection {
public:
    explicit RawConnection(const std::string& url);
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    ~RawConnection();

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes);
    /// Whether the server has answered or closed, without waiting.
    bool HeardBack() const;
    /// What the server has sent since the last call, without waiting.
    std::string Received();

private:
    int _socket;
};

/// Enough descriptors for this many connections at once, and some to spare.
void AllowConnections(rlim_t count);

}  // namespace Halvex
