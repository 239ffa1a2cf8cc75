#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// Calls `work` once for each index below `count`, on up to eight threads, this one among them, and
/// returns when every call has ended. The first error that a call throws is thrown then. The other
/// threads wait for such work as long as the program runs; while they serve one caller, another is alone.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace platform
