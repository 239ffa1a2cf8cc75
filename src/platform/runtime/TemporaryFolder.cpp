/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "platform/runtime/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "mirelop-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
