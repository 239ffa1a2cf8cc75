#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Address.h"
#include "platform/runtime/Callback.h"

namespace platform {

/// What an address may lead to. Anything else fails like a network error.
enum class Reach : std::uint8_t {
    /// HTTP and HTTPS only.
    web,
    /// The web, and files inside the app's own folder: for addresses that a server chose.
    webAndAppFiles,
    /// Any file, a relative name being in the app's own folder; never the web.
    files,
};

struct Request {
    std::string address;
    Reach reach = Reach::web;
    /// Makes it a POST of these fields.
    std::optional<FormFields> form;
    /// A longer reply from the web is a failure.
    std::size_t maxBytes = std::size_t{8} << 20;
};

struct Reply {
    /// What went wrong; nothing on success. An HTTP status of 400 or above is a failure.
    std::optional<std::string> error;
    std::string body;
    /// Where the body came from, after any redirection.
    std::string address;
};

/// One request under way. The reply comes from the event loop, never from inside the constructor, and is
/// dropped if this object has been destroyed or assigned to, or the handler's domain has stopped.
class Fetch {
public:
    using Handler = Callback<void(const Reply&)>;

    Fetch() = default;
    Fetch(const Request& request, Handler onReply);

    /// Sends a request that nobody needs to hold.
    static void send(const Request& request, Handler onReply);

private:
    std::shared_ptr<Handler> _onReply;
};

}  // namespace platform
