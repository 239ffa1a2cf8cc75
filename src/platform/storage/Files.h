#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The path of a file in the app's own folder, or in the storage directory. An absolute name stays as it is.
std::string appPath(std::string_view name);
std::string storagePath(std::string_view name);

/// Whether the path, with dots and links followed, lies inside the folder.
bool isInside(const std::string& path, const std::string& folder);

/// Whether a regular file is there.
bool fileExists(const std::string& path);

/// Throws std::system_error, naming the path, also once the file has passed `limit` bytes.
std::string readFile(const std::string& path, std::size_t limit = std::string::npos);

/// Makes the folder if need be. Whatever interrupts it, even a power cut, the file holds either its old
/// content or the new. Throws std::system_error, naming the path.
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace platform
