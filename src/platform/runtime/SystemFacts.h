#pragma once

#include <cstddef>
#include <string>

#include "platform/runtime/Geometry.h"

namespace platform {

/// What the device and the runtime say of themselves.
struct SystemFacts {
    std::string manufacturer;
    /// A language code such as "en".
    std::string language;
    std::string os;
    std::string playerType;
    std::string version;
    Size screenResolution;
    double screenDpi = 0;
    double pixelAspectRatio = 1;
    /// Whether this is a debugging build.
    bool isDebugger = false;
};

SystemFacts systemFacts();

/// The bytes of memory that the program occupies.
std::size_t memoryInUse();
/// Gives the system back the pages that freed memory left whole. The allocator keeps them otherwise, and
/// then each teardown of many objects leaves the program a little larger. It takes a millisecond or two.
void returnFreedMemory();
/// Has every block of 1 MiB or more, mostly a picture, mapped for itself, so that its pages go back to the
/// system when it is freed. Left to itself, the allocator soon keeps such blocks in the heap, where the
/// smaller blocks made meanwhile pin them.
void mapLargeBlocksApart();

}  // namespace platform
