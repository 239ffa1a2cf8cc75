#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/Address.h"
#include "platform/runtime/Value.h"

namespace qvgamewrapper {

/// A request to one of the maker's web services: a GET with query pairs, answered in JSON. Nothing is
/// retried, and a reply that is not JSON reaches neither callback.
struct APICall {
    using Handler = std::function<void(const platform::Value&)>;

    /// What a reply whose "error" member is null counts as.
    enum class NullError : std::uint8_t { failure, success };

    /// The "error" member of what `onError` is given.
    static std::string errorText(const platform::Value& details);
    static void traceError(const platform::Value& details);

    /// The request lives on by itself until it has been answered.
    void send() const;

    std::string baseURL;
    std::string method;
    platform::FormFields pairs;
    NullError nullError = NullError::failure;
    Handler onSuccess;
    Handler onError = traceError;
};

}  // namespace qvgamewrapper
