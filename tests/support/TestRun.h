#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"

namespace support {

/// A run on the virtual clock with a fixed seed and, unless told otherwise, an empty storage folder.
/// It collects the trace channel, and fails the test on an uncaught error.
class TestRun {
public:
    explicit TestRun(platform::RuntimeOptions options = {});

    platform::Runtime& runtime() { return _runtime; }
    const std::string& storageFolder() const { return _runtime.options().storageDirectory; }

    void runFor(platform::Duration time) { _runtime.loop().runFor(time); }
    [[nodiscard]] bool runUntil(const std::function<bool()>& isDone,
                                platform::Duration limit = std::chrono::seconds(60)) {
        return _runtime.loop().runUntil(isDone, limit);
    }

    std::vector<std::string>& traceLines() { return _traceLines; }
    /// The number of trace lines that contain the text.
    int traced(std::string_view text) const;

private:
    platform::RuntimeOptions completed(platform::RuntimeOptions options);

    platform::TemporaryFolder _storage;
    std::vector<std::string> _traceLines;
    platform::Runtime _runtime;
};

}  // namespace support
