#pragma once

#include <string>

#include "platform/storage/Files.h"
#include "support/Folders.h"

namespace support {

/// The bytes of a sound: 500 ms of a 440 Hz sine at half of full scale.
inline std::string toneBytes() {
    return platform::readFile(sourceFolder() + "/tests/support/tone.ogg");
}

}  // namespace support
