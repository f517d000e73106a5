/*
 * Runs HTTP requests through libcurl's multi interface, driven by `Poll` on the caller's thread.
 * `Send` queues a transfer even when it cannot go out and marks it as failed, so that its answer
 * too comes from a later `Poll`. `Poll` lets curl move data and finish transfers, ages what is
 * queued, takes out what is over and only then calls the actions. Redirects are followed here and
 * not by curl, within one origin.
 */
#include "hosted/web/WebClient.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

#include <curl/curl.h>

#include "base/Text.h"

namespace Halvex {
namespace {

constexpr char LibraryName[] = "libcurl.so.4";
constexpr char AllowedSchemes[] = "http,https";
constexpr int MaxRedirects = 5;
// Time in which nobody polled, as during a pause or a stall, is not the server's fault.
constexpr float LongestCountedGapSeconds = 0.25f;
constexpr size_t LongestPort = 5;
constexpr int HighestPort = 65535;

// Takes an unsigned char because `std::isdigit` is undefined for the negative values that a plain
// char may hold.
bool IsDigit(unsigned char c) {
    return std::isdigit(c) != 0;
}

// Checks the characters, not whether the host exists or is well formed. An IPv6 address needs its
// brackets: "[::1]" passes, while "::1" and "[]" do not. Signs such as '@', '%' and '\' fail in
// either form.
bool IsPlainHost(std::string_view host) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    const auto isInBrackets = [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; };
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::ranges::all_of(host.substr(1, host.size() - 2), isInBrackets);
    return !host.empty() && std::ranges::all_of(host, isPlain);
}

/// "scheme://host:port" of an http or https address, in lower case and with its port spelled out. Nothing for one
/// whose host is not plainly written, as with a user's name before it or an escape in it, where the HTTP library
/// might find another host than this does.
std::optional<std::string> OriginOf(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;

    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The colons of an IPv6 address are inside its brackets.
    const size_t colon = authority.rfind(':');
    // In "[::1]:8080" no bracket follows the last colon, so 8080 is the port. In "[::1]" one does,
    // so that colon belongs to the address and there is no port.
    const bool hasPort = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
    const std::string_view host = authority.substr(0, hasPort ? colon : authority.size());
    const std::string_view digits = hasPort ? authority.substr(colon + 1) : "";
    if (!IsPlainHost(host)) return std::nullopt;

    // Spelling out the default makes an http address without a port equal to the same host with
    // ":80".
    int port = scheme == "http" ? 80 : 443;
    if (hasPort) {
        // Five digits are at most 99999, which fits an int before the range is checked: 70000 gets
        // this far and is refused below. A number that cannot be parsed becomes 0 and is refused
        // along with port 0.
        if (digits.empty() || digits.size() > LongestPort || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
        port = ParseInt(digits).value_or(0);
        if (port == 0 || port > HighestPort) return std::nullopt;
    }
    return fmt::format("{}://{}:{}", scheme, ToLower(host), port);
}

// Two addresses without an origin are not the same: the first check is needed because two empty
// optionals compare equal.
bool IsSameOrigin(std::string_view url, std::string_view other) {
    const std::optional<std::string> origin = OriginOf(url);
    return origin && origin == OriginOf(other);
}

}  // namespace

/// The HTTP library, opened with the first request: a game that never goes online loads neither it nor the dozens of
/// libraries that it needs in turn, which would lengthen every start.
struct WebClient::Curl {
    // `decltype` takes only the type from curl's header, so calls are checked by the compiler
    // without linking the program to the library.
    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_global_cleanup) GlobalCleanup;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_add_handle) MultiAdd;
    decltype(&curl_multi_remove_handle) MultiRemove;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_setopt) EasySetOption;
    decltype(&curl_easy_getinfo) EasyGetInfo;
    decltype(&curl_easy_strerror) EasyError;
    decltype(&curl_slist_append) ListAppend;
    decltype(&curl_slist_free_all) ListFree;

    /// Null, once the reason is in the log, when the library cannot be opened.
    static const Curl* Get() {
        // Initialised once per process, so a failed opening is remembered: it is neither tried nor
        // logged again.
        static const std::optional<Curl> library = Open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Curl> Open() {
        // It stays open for as long as the process runs.
        void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            Log::Error("The HTTP library cannot be opened: {}", dlerror());
            return std::nullopt;
        }
        Curl curl;
        bool found = true;
        // Casts each symbol to the type of the field it is given. The cast would hide a name
        // paired with the wrong field, so the two must be kept in step. One missing symbol leaves
        // `found` false for good.
        const auto find = [&](const char* name, auto& function) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function;
        };
        find("curl_global_init", curl.GlobalInit);
        find("curl_global_cleanup", curl.GlobalCleanup);
        find("curl_multi_init", curl.MultiInit);
        find("curl_multi_cleanup", curl.MultiCleanup);
        find("curl_multi_add_handle", curl.MultiAdd);
        find("curl_multi_remove_handle", curl.MultiRemove);
        find("curl_multi_perform", curl.MultiPerform);
        find("curl_multi_info_read", curl.MultiInfoRead);
        find("curl_easy_init", curl.EasyInit);
        find("curl_easy_cleanup", curl.EasyCleanup);
        find("curl_easy_setopt", curl.EasySetOption);
        find("curl_easy_getinfo", curl.EasyGetInfo);
        find("curl_easy_strerror", curl.EasyError);
        find("curl_slist_append", curl.ListAppend);
        find("curl_slist_free_all", curl.ListFree);
        if (!found) {
            Log::Error("The HTTP library {} lacks a function that the game uses", LibraryName);
            return std::nullopt;
        }
        return curl;
    }
};

/// One request, from sending to its answer.
class WebClient::Transfer {
public:
    Transfer(WebRequest request, Action<const WebResponse&> onAnswer)
        : _request(std::move(request)), _onAnswer(std::move(onAnswer)) {}

    // A transfer that failed before `Start` has no handle and nothing to free. Otherwise the
    // handle leaves the multi handle before its cleanup, and the headers go last, because curl
    // uses the list without copying it.
    ~Transfer() {
        if (!_handle) return;
        _curl->MultiRemove(_multi, _handle);
        _curl->EasyCleanup(_handle);
        _curl->ListFree(_headers);
    }

    // Curl keeps pointers to this object, its body and its header list, so a started transfer must
    // stay at its address. The client therefore holds each one by `unique_ptr`.
    void Start(const Curl& curl, CURLM* multi) {
        _curl = &curl;
        _multi = multi;
        _handle = curl.EasyInit();
        curl.EasySetOption(_handle, CURLOPT_URL, _request.Url.c_str());
        curl.EasySetOption(_handle, CURLOPT_PROTOCOLS_STR, AllowedSchemes);
        // These hosts are reached directly even where the environment names a proxy.
        curl.EasySetOption(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl.EasySetOption(_handle, CURLOPT_NOSIGNAL, 1L);
        curl.EasySetOption(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl.EasySetOption(_handle, CURLOPT_WRITEDATA, this);
        curl.EasySetOption(_handle, CURLOPT_PRIVATE, this);
        if (_request.JsonBody) {
            // Setting this field is also what makes the request a POST.
            curl.EasySetOption(_handle, CURLOPT_POSTFIELDS, _request.JsonBody->c_str());
            AddHeader("Content-Type: application/json");
            // A header with nothing after its colon is removed. Curl might otherwise announce a
            // larger body with "Expect: 100-continue" and wait for the server before sending it.
            AddHeader("Expect:");
        }
        if (!_request.Ticket.empty()) AddHeader("Authorization: Bearer " + _request.Ticket);
        curl.EasySetOption(_handle, CURLOPT_HTTPHEADER, _headers);
        curl.MultiAdd(_multi, _handle);
    }

    void Finish(CURLcode result) {
        // `Receive` causes this error by refusing bytes beyond the limit.
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(_curl->EasyError(result));
        long status = 0;
        _curl->EasyGetInfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        const char* redirect = nullptr;
        _curl->EasyGetInfo(_handle, CURLINFO_REDIRECT_URL, &redirect);
        // Curl gives the target as an absolute address, or null without a Location header. A 3xx
        // answer without a target, or to a request with a body, falls through and is reported as
        // an error with its status.
        if (status / 100 == 3 && redirect && !_request.JsonBody) return Redirect(redirect);
        _response.Status = static_cast<int>(status);
        if (status / 100 != 2) _response.Error = fmt::format("HTTP status {}", status);
        _over = true;
    }

    // Replaces the whole response, so a partial body is dropped and the status returns to 0. An
    // error status from the server, by contrast, keeps its body.
    void Fail(std::string error) {
        _response = {.Error = std::move(error)};
        _over = true;
    }

    // The age is not reset by a redirect, so all hops share one timeout. A transfer already over
    // keeps its answer. `TimedOut` is set after `Fail`, which would otherwise overwrite it.
    void Age(float seconds) {
        _age += seconds;
        if (_over || _age < _request.TimeoutSeconds) return;
        Fail("The request timed out");
        _response.TimedOut = true;
    }

    bool IsOver() const { return _over || !_onAnswer; }
    void Answer() const { _onAnswer(_response); }

private:
    // Returning fewer bytes than were offered makes curl end the transfer with a write error. The
    // limit itself is allowed: with `MaxBytes` 10 and 8 held, 2 more are taken and 3 are refused.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.Body.size() + count > transfer._request.MaxBytes) return 0;
        transfer._response.Body.append(bytes, count);
        return count;
    }

    /// Followed here, since the library would follow it to any host.
    void Redirect(const std::string& url) {
        // Counts before comparing, so five redirects are followed and the sixth fails. The scheme
        // is part of the origin, so a step from http to https is refused too.
        if (++_redirects > MaxRedirects) return Fail("Too many redirects");
        if (!IsSameOrigin(url, _request.Url)) return Fail("A redirect that leaves the host is not followed");
        // The redirect's own body must neither precede the final one nor count towards its limit.
        // A finished handle runs again only after it has been removed and added anew.
        _response.Body.clear();
        _curl->MultiRemove(_multi, _handle);
        _curl->EasySetOption(_handle, CURLOPT_URL, url.c_str());
        _curl->MultiAdd(_multi, _handle);
    }

    void AddHeader(const std::string& line) { _headers = _curl->ListAppend(_headers, line.c_str()); }

    const Curl* _curl = nullptr;
    WebRequest _request;
    Action<const WebResponse&> _onAnswer;
    WebResponse _response;
    CURLM* _multi = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    float _age = 0;
    int _redirects = 0;
    bool _over = false;
};

WebClient::WebClient(std::string serverUrl) : _serverUrl(std::move(serverUrl)), _multi(nullptr) {}

WebClient::~WebClient() {
    // Each transfer detaches itself from the multi handle, so they must go before it does. Left to
    // the members' own destruction, they would go after it.
    _transfers.clear();
    if (!_multi) return;
    _curl->MultiCleanup(_multi);
    _curl->GlobalCleanup();
}

void WebClient::Send(WebRequest request, Action<const WebResponse&> onAnswer) {
    // `Poll` does not touch the clock while the list is empty, so it is restarted here. Otherwise
    // idle time would count against the new request.
    if (_transfers.empty()) _lastPoll = std::chrono::steady_clock::now();
    // Worked out first, because the request is moved away on the next line.
    const bool isAllowed = !request.ServerOnly || IsSameOrigin(request.Url, _serverUrl);
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(std::move(request), std::move(onAnswer)));
    if (!IsReachable()) {
        transfer.Fail("No internet connection");
    } else if (!isAllowed) {
        transfer.Fail("The address is not on the server");
    } else if (!OpenLibrary()) {
        transfer.Fail("HTTP is not available");
    } else {
        transfer.Start(*_curl, _multi);
    }
}

// `_multi` is set only when every step worked, which also tells the destructor whether there is
// anything to clean up. If the multi handle cannot be made, the global set-up is undone, and the
// next request tries again.
bool WebClient::OpenLibrary() {
    if (_multi) return true;
    _curl = Curl::Get();
    if (!_curl || _curl->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
    _multi = _curl->MultiInit();
    if (!_multi) _curl->GlobalCleanup();
    return _multi != nullptr;
}

void WebClient::Poll() {
    if (_transfers.empty()) return;
    // Comes before the ageing, so that an answer already here wins over a timeout in the same
    // poll.
    if (_multi) CollectFinished();

    const auto now = std::chrono::steady_clock::now();
    const float gap = std::chrono::duration<float>(now - std::exchange(_lastPoll, now)).count();

    // The answers run after the list is settled, since they send further requests.
    std::vector<std::unique_ptr<Transfer>> over;
    for (auto& transfer : _transfers) {
        // After a stall of 3 seconds a request ages by only 0.25, so a timeout of 10 seconds takes
        // at least 40 polls.
        transfer->Age(std::min(gap, LongestCountedGapSeconds));
        if (transfer->IsOver()) over.push_back(std::move(transfer));
    }
    // Moving a transfer out left a null pointer in its place, and those are what this removes.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : over) transfer->Answer();
}

void WebClient::CollectFinished() {
    int count = 0;
    _curl->MultiPerform(_multi, &count);
    // `count` only receives numbers that curl insists on giving; the loop ends when no message is
    // left.
    while (const CURLMsg* message = _curl->MultiInfoRead(_multi, &count)) {
        Transfer* transfer = nullptr;
        // Gives back the pointer that `Start` stored in the handle.
        _curl->EasyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because a redirect removes the handle, after which the
        // message must not be read.
        transfer->Finish(message->data.result);
    }
}

}  // namespace Halvex
