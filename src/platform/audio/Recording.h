#pragma once

#include <string>

#include "platform/runtime/Clock.h"

namespace platform {

/// The bytes of an Ogg Vorbis file that is known to open.
class Recording {
public:
    /// Throws std::runtime_error for anything else.
    explicit Recording(std::string bytes);

    std::string_view bytes() const { return _bytes; }
    Duration length() const { return _length; }

private:
    std::string _bytes;
    Duration _length;
};

}  // namespace platform
