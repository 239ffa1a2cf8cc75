#pragma once

#include "platform/runtime/Text.h"

namespace game {

/// The sum, held within the range of an int. A count that comes from a store may be anything.
inline int saturatingAdd(int count, double more) {
    return platform::toInt32(count + more);
}

}  // namespace game
