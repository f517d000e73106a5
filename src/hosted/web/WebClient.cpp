#include "hosted/web/WebClient.h"

#include <algorithm>

#include <curl/curl.h>

namespace Halvex {
namespace {

constexpr char AllowedSchemes[] = "http,https";
constexpr long MaxRedirects = 5;
// Time in which nobody polled, as during a pause or a stall, is not the server's fault.
constexpr float LongestCountedGapSeconds = 0.25f;

}  // namespace

/// One request, from sending to its answer.
class WebClient::Transfer {
public:
    Transfer(WebRequest request, Action<const WebResponse&> onAnswer)
        : _request(std::move(request)), _onAnswer(std::move(onAnswer)) {}

    ~Transfer() {
        if (!_handle) return;
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    void Start(CURLM* multi) {
        _multi = multi;
        _handle = curl_easy_init();
        curl_easy_setopt(_handle, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, AllowedSchemes);
        curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, AllowedSchemes);
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, _request.JsonBody ? 0L : 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
        if (_request.JsonBody) {
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.JsonBody->c_str());
            AddHeader("Content-Type: application/json");
            AddHeader("Expect:");
        }
        if (!_request.Ticket.empty()) AddHeader("Authorization: Bearer " + _request.Ticket);
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _handle);
    }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        if (status / 100 != 2) _response.Error = fmt::format("HTTP status {}", status);
        _over = true;
    }

    void Fail(std::string error) {
        _response = {.Error = std::move(error)};
        _over = true;
    }

    void Age(float seconds) {
        _age += seconds;
        if (_over || _age < _request.TimeoutSeconds) return;
        Fail("The request timed out");
        _response.TimedOut = true;
    }

    bool IsOver() const { return _over || !_onAnswer; }
    void Answer() const { _onAnswer(_response); }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.Body.size() + count > transfer._request.MaxBytes) return 0;
        transfer._response.Body.append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    WebRequest _request;
    Action<const WebResponse&> _onAnswer;
    WebResponse _response;
    CURLM* _multi = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    float _age = 0;
    bool _over = false;
};

WebClient::WebClient(bool reachable) : _reachable(reachable), _multi(nullptr) {
    if (!_reachable) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

WebClient::~WebClient() {
    _transfers.clear();
    if (!_reachable) return;
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void WebClient::Send(WebRequest request, Action<const WebResponse&> onAnswer) {
    if (_transfers.empty()) _lastPoll = std::chrono::steady_clock::now();
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(std::move(request), std::move(onAnswer)));
    if (_reachable) {
        transfer.Start(_multi);
    } else {
        transfer.Fail("No internet connection");
    }
}

void WebClient::Poll() {
    if (_transfers.empty()) return;
    if (_reachable) CollectFinished();

    const auto now = std::chrono::steady_clock::now();
    const float gap = std::chrono::duration<float>(now - std::exchange(_lastPoll, now)).count();

    // The answers run after the list is settled, since they send further requests.
    std::vector<std::unique_ptr<Transfer>> over;
    for (auto& transfer : _transfers) {
        transfer->Age(std::min(gap, LongestCountedGapSeconds));
        if (transfer->IsOver()) over.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : over) transfer->Answer();
}

void WebClient::CollectFinished() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

}  // namespace Halvex
