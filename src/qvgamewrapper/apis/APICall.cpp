/*
 * Builds the GET address for a call, sends it, and sorts the reply into success or failure. `send`
 * traces the address with its secret blanked, and `answer` later parses the body and picks the
 * handler.
 */
#include "qvgamewrapper/apis/APICall.h"

#include <optional>

#include "platform/net/Fetch.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Runtime.h"

namespace qvgamewrapper {
namespace {

using platform::Value;

// Far more than any true reply, and little enough to parse between two frames.
constexpr std::size_t kMaxReplyBytes = std::size_t{256} << 10;

std::string addressOf(const APICall& call, const platform::FormFields& pairs) {
    return call.baseURL + "/api/" + call.method + "?" + platform::encodeForm(pairs);
}

// Works on its own copy, so the pairs that are really sent keep their "auth" value.
platform::FormFields withoutSecrets(platform::FormFields pairs) {
    for (auto& [key, value] : pairs) {
        if (key == "auth") value.clear();
    }
    return pairs;
}

void answer(const APICall& call, const platform::Reply& reply) {
    // A failed transfer is put in the same form as an error from the server, so both take the path
    // below.
    const std::optional<Value> parsed = reply.error
                                            ? std::optional<Value>(Value::Map{{"error", *reply.error}})
                                            : platform::parseJson(reply.body);
    if (!parsed) return;
    const Value* error = parsed->find("error");
    // {"error": null} is a failure or a success depending on `nullError`; a reply without the
    // member is a success either way.
    const bool hasFailed =
        error != nullptr && (!error->isNone() || call.nullError == APICall::NullError::failure);
    if (const APICall::Handler& handler = hasFailed ? call.onError : call.onSuccess) handler(*parsed);
}

}  // namespace

std::string APICall::errorText(const Value& details) {
    const Value* error = details.find("error");
    return error != nullptr ? error->toText() : "null";
}

void APICall::traceError(const Value& details) {
    platform::trace("[APICall] Error " + errorText(details));
}

void APICall::send() const {
    platform::trace("[APICall] " + addressOf(*this, withoutSecrets(pairs)));
    platform::Fetch::send({.address = addressOf(*this, pairs), .maxBytes = kMaxReplyBytes},
                          [call = *this](const platform::Reply& reply) { answer(call, reply); });
}

}  // namespace qvgamewrapper
