#pragma once

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"

namespace levellab {

/// The real game, linked in so that its bodies can be watched, with the level layouts as they are on disk.
class Workbench {
public:
    Workbench(platform::Size screenSize, const std::string& assetsFolder);

    /// Builds the level. None of its frames has run yet.
    static void open(int level);

private:
    platform::TemporaryFolder _storage;
    platform::Runtime _runtime;
};

}  // namespace levellab
