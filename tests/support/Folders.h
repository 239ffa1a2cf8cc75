#pragma once

#include <string>

namespace support {

/// The built app: the program, the modules and the container's files.
std::string appFolder();
/// Where the test programs and test modules are built.
std::string testFolder();
/// The root of the repository.
std::string sourceFolder();

}  // namespace support
