#pragma once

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
    bool HeardBack() const;
    /// What the server sends until it closes the connection, for this long at most.
    Received ReceiveUntilClosed(std::chrono::milliseconds within);

private:
    int _socket;
};

}  // namespace Halvex
