#include "platform/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
constexpr long kMaxRedirections = 8;
constexpr long kStallSeconds = 60;

}  // namespace

struct HttpClient::Transfer {
    Transfer(CURLM* multi, const Request& request, ReplyTarget target)
        : multi(multi), target(std::move(target)), maxBytes(request.maxBytes) {
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirections);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or dropping the transfer would wait for a name server that does not answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.maxBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    Reply finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long."};
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            return {.error = "HTTP status " + std::to_string(status)};
        }
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        const char* address = "";
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
        return {.body = std::move(body), .address = address};
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    ReplyTarget target;
    std::size_t maxBytes;
    std::string body;
};

HttpClient::HttpClient()
    : _multi(curl_multi_init()), _pollTimer(kPollInterval, Timer::Mode::repeating, [this] { poll(); }) {}

HttpClient::~HttpClient() {
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

void HttpClient::start(const Request& request, const ReplyTarget& target) {
    _transfers.emplace_back(_multi, request, target);
    _pollTimer.start();
}

void HttpClient::poll() {
    _transfers.remove_if([](const Transfer& transfer) { return !transfer.target(); });

    // Servers live in real time, so the virtual clock must not race past them.
    if (!_transfers.empty() && Runtime::current().loop().clock().isVirtual()) {
        curl_multi_poll(_multi, nullptr, 0, kPollInterval.count(), nullptr);
    }
    int count = 0;
    curl_multi_perform(_multi, &count);

    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto transfer = std::find_if(_transfers.begin(), _transfers.end(),
                                           [&](const Transfer& t) { return t.easy == message->easy_handle; });
        const Reply reply = transfer->finish(message->data.result);
        const Fetch::Handler onReply = transfer->target();
        _transfers.erase(transfer);
        onReply.deliver(reply);
    }
    if (_transfers.empty()) _pollTimer.stop();
}

}  // namespace platform
