#pragma once

#include <functional>
#include <list>

#include "platform/net/Fetch.h"
#include "platform/runtime/Timer.h"

namespace platform {

/// Gives the handler that awaits a reply, or an empty one once nobody does.
using ReplyTarget = std::function<Fetch::Handler()>;

/// The back end of `Fetch` for the web. It polls its transfers from the event loop while there are any.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    void start(const Request& request, const ReplyTarget& target);

private:
    struct Transfer;

    void poll();

    void* _multi;
    std::list<Transfer> _transfers;
    Timer _pollTimer;
};

}  // namespace platform
