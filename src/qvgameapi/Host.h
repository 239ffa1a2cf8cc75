#pragma once

#include <string_view>

#include "platform/runtime/Value.h"

namespace qvgameapi {

/// A function that the container calls later with a service's reply.
using ReplyHandler = platform::Callback<void(const platform::Value& reply)>;

/// The handler as an argument for the container; none when it is empty.
platform::Value toArgument(const ReplyHandler& handler);

/// Calls an operation of the container's host object. Gives none when there is no host or no such
/// operation, or when the call fails.
platform::Value apiCall(std::string_view name, platform::Value::List arguments = {});

}  // namespace qvgameapi
