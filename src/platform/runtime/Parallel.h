#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// Calls `work` once for each index below `count`, on up to eight threads, this one among them, and
/// returns when every call has ended. The first error that a call throws is thrown then. The other
/// threads wait for such work as long as the program runs; while they serve one caller, another is alone.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// From now on the platform starts no thread of its own: `forEachInParallel` calls `work` on the caller's
/// thread alone, and pictures are packed as they are made. A process that copies itself with fork() needs
/// this before any such work, since the copy keeps every lock, the allocator's among them, that another
/// thread held at that moment, and no thread in the copy will ever let it go.
void keepToOneThread();
bool isKeptToOneThread();

}  // namespace platform
