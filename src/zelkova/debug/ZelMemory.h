#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zelkova/ZelBasic.h"

namespace zelkova {

/// Finds leaks: it knows objects without keeping them alive, and reports those that are still there.
class ZelMemory {
public:
    /// Underlines the heading of a report.
    static constexpr const char* kRule = "-------------------------------------------------------";

    ZelMemory() = delete;

    /// Tracking an object again replaces its label. Without one, it is "?".
    static void track(const std::shared_ptr<ZelBasic>& object, const std::optional<std::string>& label = {});

    /// Writes the report to `ZelG::log` three frames and 40 ms later, by when the event loop has let go of
    /// what was released before. Lines that contain one of the words are highlighted. A second call starts
    /// the wait anew. The frames are those of `ZelG::stage`.
    static void callGarbageCollector(std::vector<std::string> labels = {});
};

}  // namespace zelkova
