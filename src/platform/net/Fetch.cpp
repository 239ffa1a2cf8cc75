#include "platform/net/Fetch.h"

#include <memory>
#include <system_error>
#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

Reply readLocally(const Request& request) {
    const std::string path = appPath(request.address);
    const bool isAllowed = request.reach == Reach::files ||
                           (request.reach == Reach::webAndAppFiles && isInside(path, appPath("")));
    if (!isAllowed) return {.error = "Cannot reach '" + request.address + "'."};
    try {
        return {.body = readFile(path), .address = request.address};
    } catch (const std::system_error& error) {
        return {.error = error.what()};
    }
}

void start(const Request& request, const ReplyTarget& target) {
    Runtime& runtime = Runtime::current();
    if (request.reach != Reach::files && isWebAddress(request.address)) {
        runtime.facility<HttpClient>().start(request, target);
    } else {
        runtime.loop().post([request, target] {
            if (const Fetch::Handler onReply = target()) onReply.deliver(readLocally(request));
        });
    }
}

}  // namespace

Fetch::Fetch(const Request& request, Handler onReply)
    : _onReply(std::make_shared<Handler>(std::move(onReply))) {
    start(request, [weak = std::weak_ptr(_onReply)] {
        const auto handler = weak.lock();
        return handler ? *handler : Handler();
    });
}

void Fetch::send(const Request& request, Handler onReply) {
    if (!onReply.slot()) onReply = [](const Reply&) {};
    start(request, [onReply] { return onReply; });
}

}  // namespace platform
