#include "server/http/HttpServer.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "base/Text.h"
#include "server/core/Refusals.h"
#include "server/http/GrowingThreadPool.h"
#include "shared/api/Operation.h"

namespace Halvex::Server {
namespace {

using Outcome = httplib::Server::HandlerResponse;
using Clock = std::chrono::steady_clock;

constexpr char Loopback[] = "127.0.0.1";
// Each open connection holds a thread, but a slow one for a few seconds at most, so that slow clients cannot take
// them all.
constexpr size_t MaxConnections = 4000;
constexpr time_t IdleConnectionSeconds = 2;
constexpr auto ArrivalTime = std::chrono::seconds(5);
constexpr auto SendingTime = std::chrono::seconds(5);
// How often a connection that waits for its next request sees whether the server is stopping.
constexpr auto StopCheckInterval = std::chrono::milliseconds(100);
constexpr size_t MaxPathLength = 256;
constexpr size_t MaxHeaderBytes = 4096;
// Room for the longest request line that the library takes, and for the headers that `Screen` lets through.
constexpr size_t MaxHeadBytes = 16 * 1024;
// A sender who is cut off in mid-body never reads the refusal, so this much of an oversized body is read and dropped.
constexpr size_t MaxDroppedBytes = 64 * 1024 * 1024;
// What a download holds of its body at a time.
constexpr size_t StreamedPieceBytes = 64 * 1024;
// A chunk's size line, with whatever extensions it has.
constexpr size_t MaxChunkLineBytes = 1024;

/// Within a field's value: a tab, or anything but a control character.
bool IsFieldText(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c == '\t' || (c >= ' ' && c != 0x7F); });
}

/// Without the spaces and tabs around it.
std::string_view WithoutBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// Follows a chunked body as the library reads it, for what the library would read but a proxy in front could frame
/// otherwise: a size that is more than hexadecimal digits ("0x2", "+2"), data that runs past its size, and a line that
/// ends in "\n" alone.
class ChunkedBody {
public:
    /// False once the bytes break the body's framing.
    bool Take(std::string_view bytes) {
        while (!bytes.empty() && _next != Line::None) {
            if (_dataLeft > 0) {
                const size_t data = static_cast<size_t>(std::min<uint64_t>(_dataLeft, bytes.size()));
                _dataLeft -= data;
                bytes.remove_prefix(data);
                continue;
            }
            const size_t end = bytes.find('\n');
            _line.append(bytes.substr(0, end == bytes.npos ? end : end + 1));
            if (_line.size() > MaxChunkLineBytes) return false;
            if (end == bytes.npos) return true;
            bytes.remove_prefix(end + 1);
            if (!EndLine()) return false;
            _line.clear();
        }
        return true;
    }

private:
    enum class Line { Size, DataEnd, BodyEnd, None };

    bool EndLine() {
        if (_next == Line::Size) return ReadSize();
        _next = _next == Line::DataEnd ? Line::Size : Line::None;
        return _line == "\r\n";
    }

    /// Hexadecimal digits, then nothing or extensions after a ";".
    bool ReadSize() {
        std::string_view line = _line;
        if (!line.ends_with("\r\n")) return false;
        line.remove_suffix(2);
        uint64_t size = 0;
        const auto [sizeEnd, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        const std::string_view rest = line.substr(static_cast<size_t>(sizeEnd - line.data()));
        const bool plainRest = rest.empty() || (WithoutBlanks(rest).starts_with(';') && IsFieldText(rest));
        if (sizeEnd == line.data() || error != std::errc() || !plainRest) return false;
        _dataLeft = size;
        _next = size > 0 ? Line::DataEnd : Line::BodyEnd;
        return true;
    }

    Line _next = Line::Size;
    uint64_t _dataLeft = 0;
    std::string _line;
};

class ConnectionQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { _pool.Add(std::move(job)); }
    void shutdown() override { _pool.Finish(); }

private:
    GrowingThreadPool _pool{MaxConnections};
};

/// One connection's socket, read as the library's own stream reads it, with limits that hold while it reads: the head
/// and body of a request must arrive within `ArrivalTime` of its first byte, the head is cut off at `MaxHeadBytes`, and
/// a chunked body where it breaks its framing. Each costs the connection, and so does an answer that ends it. The head
/// is kept as it came, since the library's reading of it is lax.
class ConnectionStream final : public httplib::Stream {
public:
    explicit ConnectionStream(socket_t socket) : _socket(socket) { _served = this; }
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;
    ~ConnectionStream() override { _served = nullptr; }

    /// Reads nothing more from the connection that this thread serves, which ends once the present answer has gone.
    static void EndServed() { _served->_cutOff = true; }
    /// The head of the request that this thread serves, as the client sent it.
    static std::string_view ServedHead() { return _served->_head; }
    /// Ends the connection that this thread serves where its request's body breaks the chunked framing.
    static void ExpectChunks() { _served->_chunks.emplace(); }

    /// Waits for the first byte of the next request. False when none comes in time or the server stops listening.
    bool AwaitRequest(const std::atomic<socket_t>& listening) {
        const Clock::time_point idleUntil = Clock::now() + std::chrono::seconds(IdleConnectionSeconds);
        while (!_cutOff && _next == _end) {
            if (listening == INVALID_SOCKET || Clock::now() >= idleUntil) return false;
            if (Await(POLLIN, std::min(idleUntil, Clock::now() + StopCheckInterval))) break;
        }
        _deadline = Clock::now() + ArrivalTime;
        _head.clear();
        _chunks.reset();
        _inHead = true;
        _lineIsEmpty = true;
        _lineIsReturn = false;
        return !_cutOff;
    }

    bool CutOff() const { return _cutOff; }

    bool is_readable() const override { return _next < _end || (!_cutOff && Await(POLLIN, _deadline)); }

    bool is_writable() const override { return Await(POLLOUT, Clock::now() + SendingTime); }

    ssize_t read(char* bytes, size_t size) override {
        if (_next == _end) {
            if (!is_readable()) return CutConnection();
            const ssize_t received = Retried([&] { return recv(_socket, _buffer.data(), _buffer.size(), 0); });
            if (received <= 0) return received;
            _next = 0;
            _end = static_cast<size_t>(received);
        }
        size_t count = std::min(size, _end - _next);
        if (_inHead ? !ReadHead(count) : _chunks && !_chunks->Take({_buffer.data() + _next, count})) {
            return CutConnection();
        }
        std::copy_n(_buffer.data() + _next, count, bytes);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return Retried([&] { return send(_socket, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }

    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }

    socket_t socket() const override { return _socket; }

private:
    template <class Call>
    static ssize_t Retried(const Call& call) {
        ssize_t result = call();
        while (result < 0 && errno == EINTR) result = call();
        return result;
    }

    /// True once the socket has news of that kind, its peer has gone, or it has failed.
    bool Await(short events, Clock::time_point until) const {
        pollfd watched{.fd = _socket, .events = events};
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            const int ready = poll(&watched, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    /// Keeps the count of the next bytes when they are of the head, up to the line "\r\n" that ends it. The library
    /// reads on past any other, even an empty line that ends in "\n" alone. False once the head is too long.
    bool ReadHead(size_t& count) {
        for (size_t i = 0; i < count; ++i) {
            const char byte = _buffer[_next + i];
            if (byte == '\n' && _lineIsReturn) {
                _inHead = false;
                count = i + 1;
                break;
            }
            _lineIsReturn = _lineIsEmpty && byte == '\r';
            _lineIsEmpty = byte == '\n';
        }
        _head.append(_buffer.data() + _next, count);
        return _head.size() <= MaxHeadBytes;
    }

    ssize_t CutConnection() {
        _cutOff = true;
        return -1;
    }

    void AddressOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    const socket_t _socket;
    std::array<char, 4096> _buffer{};
    size_t _next = 0;
    size_t _end = 0;
    Clock::time_point _deadline;
    std::string _head;
    bool _inHead = false;
    bool _lineIsEmpty = true;
    /// The line holds "\r" alone so far.
    bool _lineIsReturn = false;
    bool _cutOff = false;
    /// While the body of a chunked request is read.
    std::optional<ChunkedBody> _chunks;
    /// The library hands a request's handlers nothing of its connection, but serves each connection on a thread of its
    /// own.
    static inline thread_local ConnectionStream* _served = nullptr;
};

void Send(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.Status;
    // The library takes no provider for an empty body.
    if (!answer.Streamed || answer.Streamed->Size == 0) {
        return response.set_content(answer.Body, std::string(answer.ContentType));
    }
    const auto provide = [read = answer.Streamed->Read, piece = std::string()](size_t offset, size_t length,
                                                                               httplib::DataSink& sink) mutable {
        piece.resize(std::min(length, StreamedPieceBytes));
        const size_t count = read(offset, piece);
        return count > 0 && sink.write(piece.data(), count);
    };
    response.set_content_provider(answer.Streamed->Size, std::string(answer.ContentType), provide);
}

void Refuse(BackendErrorCode code, std::string_view message, httplib::Response& response) {
    Send(HttpResponse::Of(Refused(code, message)), response);
}

/// Ends the connection once the answer has gone, and says so in it. After a request that has not been read to its end,
/// the rest of the connection could hold a request that nobody sent.
void EndConnection(httplib::Response& response) {
    response.set_header("Connection", "close");
    ConnectionStream::EndServed();
}

size_t HeaderBytes(const httplib::Request& request) {
    size_t bytes = 0;
    for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
    return bytes;
}

struct Field {
    std::string_view Name;
    std::string_view Value;
};

/// What a field's name is made of.
bool IsToken(std::string_view text) {
    constexpr std::string_view Marks = "!#$%&'*+-.^_`|~";
    const auto isTokenCharacter = [&](unsigned char c) { return std::isalnum(c) || Marks.find(c) != Marks.npos; };
    return !text.empty() && std::ranges::all_of(text, isTokenCharacter);
}

/// The fields of a head as the client sent it, when each is a line "Name: value" that ends in "\r\n". The library
/// skips a line without a colon or that ends in "\n" alone, takes a folded line or a space before a colon for a field
/// of another name, and percent-decodes every value, where a proxy in front could read each of them otherwise.
std::optional<std::vector<Field>> FieldsOf(std::string_view head) {
    const auto takeLine = [&head]() -> std::optional<std::string_view> {
        const size_t end = head.find('\n');
        if (end == head.npos || end == 0 || head[end - 1] != '\r') return std::nullopt;
        const std::string_view line = head.substr(0, end - 1);
        head.remove_prefix(end + 1);
        return line;
    };
    // The request line comes first, and the library reads it.
    if (!takeLine()) return std::nullopt;
    std::vector<Field> fields;
    while (true) {
        const std::optional<std::string_view> line = takeLine();
        if (!line) return std::nullopt;
        if (line->empty()) return fields;
        const size_t colon = line->find(':');
        if (colon == line->npos) return std::nullopt;
        const std::string_view value = WithoutBlanks(line->substr(colon + 1));
        if (!IsToken(line->substr(0, colon)) || !IsFieldText(value)) return std::nullopt;
        fields.push_back({line->substr(0, colon), value});
    }
}

enum class Framing { Uncertain, Length, Chunks };

/// The end of the request's body is certain when it has one length in digits or comes in chunks, not both, and a GET
/// has none, since the library reads none. That is read from the head as the client sent it, which the library's own
/// reading of it then agrees with.
Framing FramingOf(std::string_view head, std::string_view method) {
    const std::optional<std::vector<Field>> fields = FieldsOf(head);
    if (!fields) return Framing::Uncertain;
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> codings;
    for (const auto& [name, value] : *fields) {
        if (EqualsIgnoringCase(name, "Content-Length")) lengths.push_back(value);
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) codings.push_back(value);
    }
    const auto allLengthsAre = [&](std::string_view length) {
        return std::ranges::all_of(lengths, [&](std::string_view other) { return other == length; });
    };
    if (method == "GET") return codings.empty() && allLengthsAre("0") ? Framing::Length : Framing::Uncertain;
    if (!codings.empty()) {
        const bool chunks = lengths.empty() && codings.size() == 1 && EqualsIgnoringCase(codings.front(), "chunked");
        return chunks ? Framing::Chunks : Framing::Uncertain;
    }
    if (lengths.empty()) return Framing::Length;
    const std::string_view length = lengths.front();
    const bool digits = !length.empty() && length.find_first_not_of("0123456789") == length.npos;
    return digits && allLengthsAre(length) ? Framing::Length : Framing::Uncertain;
}

/// Keeps from the library what it would handle badly: it reads the body of any other method into memory whatever its
/// size, matches paths recursively, reads a head laxly and trusts the ranges that a client asks for. The body of a
/// request refused here is never read, so its connection ends.
Outcome Screen(const httplib::Request& request, httplib::Response& response) {
    const_cast<httplib::Request&>(request).ranges.clear();
    const bool knownMethod = request.method == "GET" || request.method == "POST";
    const bool plainPath =
        request.path.size() <= MaxPathLength && request.path.find_first_of("\r\n") == std::string::npos;
    const bool plainHeaders = HeaderBytes(request) <= MaxHeaderBytes && !request.is_multipart_form_data();
    const Framing framing = FramingOf(ConnectionStream::ServedHead(), request.method);
    if (knownMethod && plainPath && plainHeaders && framing != Framing::Uncertain) {
        if (framing == Framing::Chunks) ConnectionStream::ExpectChunks();
        return Outcome::Unhandled;
    }
    Refuse(BackendErrorCode::InvalidParams, "The server takes no such request.", response);
    EndConnection(response);
    return Outcome::Handled;
}

/// Gives the library's own refusals and faults the body that ours have, and ends their connections: the library refuses
/// what it cannot read, and has not read the rest.
void Explain(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    EndConnection(response);
    if (response.status >= 500) return Refuse(BackendErrorCode::ServerFault, "The server could not do that.", response);
    Refuse(BackendErrorCode::InvalidParams, "The request cannot be read.", response);
}

void ServePost(const HttpServer::Handler& handler, const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& read) {
    HttpRequest post{.Path = request.path, .Authorization = request.get_header_value("Authorization")};
    size_t received = 0;
    const bool whole = read([&](const char* bytes, size_t count) {
        received += count;
        if (received <= Api::MaxRequestBytes) post.Body.append(bytes, count);
        return received <= MaxDroppedBytes;
    });

    if (!whole) EndConnection(response);
    if (received > Api::MaxRequestBytes) {
        Refuse(BackendErrorCode::RequestTooLarge, "The body is too large.", response);
    } else if (!whole) {
        Refuse(BackendErrorCode::InvalidParams, "The body cannot be read.", response);
    } else {
        Send(handler(post), response);
    }
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    /// The port; negative when it cannot be had.
    int Bind(int port) {
        // The library's default would let a second server share the port with the first.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        // The library queues five connections, and the sixth of a burst would wait a second for its retry.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

private:
    /// As the library's own, but through a `ConnectionStream`.
    bool process_and_close_socket(socket_t socket) override {
        ConnectionStream stream(socket);
        bool served = true;
        while (served && stream.AwaitRequest(svr_sock_)) {
            bool closed = false;
            served = process_request(stream, false, closed, nullptr) && !closed && !stream.CutOff();
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>()) {
    const int bound = _listener->Bind(port);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    _url = fmt::format("http://{}:{}", Loopback, bound);
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Handler handler) {
    _listener->new_task_queue = [] { return new ConnectionQueue; };
    _listener->set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(IdleConnectionSeconds);
    _listener->set_pre_routing_handler(Screen).set_error_handler(httplib::Server::Handler(Explain));
    _listener->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler({.IsPost = false, .Path = request.path}), response);
    });
    _listener->Post(".*", httplib::Server::HandlerWithContentReader(std::bind_front(ServePost, handler)));

    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!_listener->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
    if (!_thread.joinable()) return;
    _listener->stop();
    _thread.join();
}

}  // namespace Halvex::Server
