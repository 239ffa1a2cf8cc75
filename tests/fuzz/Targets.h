#pragma once

#include <span>
#include <string>

namespace fuzz {

/// A reader of outside bytes. Whatever they are, `read` must return soon, with nothing leaked or thrown.
struct Target {
    /// Also the name of its folder in seeds/.
    const char* name;
    void (*read)(const std::string& bytes);
};

std::span<const Target> targets();

}  // namespace fuzz
