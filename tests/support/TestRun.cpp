/*
 * Completes the options that a test passes in, keeping most of what it has set, and builds the
 * runtime from them.
 */
#include "support/TestRun.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <gtest/gtest.h>

#include "support/Folders.h"

namespace support {

// `completed` uses the storage folder and the trace lines, so both must be declared before the
// runtime.
TestRun::TestRun(platform::RuntimeOptions options) : _runtime(completed(std::move(options))) {}

int TestRun::traced(std::string_view text) const {
    const auto hasText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::count_if(_traceLines.begin(), _traceLines.end(), hasText));
}

platform::RuntimeOptions TestRun::completed(platform::RuntimeOptions options) {
    if (!options.seed) options.seed = 1;
    if (options.appDirectory.empty()) options.appDirectory = appFolder();
    if (options.storageDirectory.empty()) options.storageDirectory = _storage.path();
    if (!options.onUncaughtError) {
        options.onUncaughtError = [](const std::exception& error) {
            ADD_FAILURE() << "Uncaught error: " << error.what();
        };
    }
    // Replaces a handler that the caller has set. It keeps `this`, so the object must stay where
    // it is.
    options.onTrace = [this](std::string_view line) { _traceLines.emplace_back(line); };
    return options;
}

}  // namespace support
