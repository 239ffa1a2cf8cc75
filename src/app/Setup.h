#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Geometry.h"

/// What the programs that run the app need to turn their command lines into a run's options.
namespace app {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;

/// Reads "WxH". Throws std::invalid_argument.
platform::Size parseScreenSize(std::string_view text);

/// The folder of the running program, where the app's files lie.
std::string appDirectory();
/// The player's own folder for saves. Throws std::runtime_error when the environment names no home.
std::string defaultStorageDirectory();

/// The XML text of the descriptor at `path`, or of the app's own when that is empty. Throws
/// std::runtime_error when it is unreadable or malformed.
std::string readDescriptor(const std::string& path);

/// Writes a line of the trace channel to standard output at once.
void printTrace(std::string_view line);

}  // namespace app
