#include "platform/storage/Files.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/runtime/Runtime.h"
#include "platform/storage/FileDescriptor.h"

namespace platform {

namespace fs = std::filesystem;

std::string appPath(std::string_view name) {
    return fs::path(Runtime::current().options().appDirectory) / name;
}

std::string storagePath(std::string_view name) {
    return fs::path(Runtime::current().options().storageDirectory) / name;
}

bool isInside(const std::string& path, const std::string& folder) {
    // The system would end the path at a NUL, short of what is judged here.
    if (path.find('\0') != path.npos) return false;
    std::error_code error;
    const fs::path relative = fs::relative(path, folder, error);
    return !error && !relative.empty() && *relative.begin() != "..";
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string readFile(const std::string& path, std::size_t limit) {
    return FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC), path).readAll(limit);
}

void writeFile(const std::string& path, std::string_view bytes) {
    const std::string folderPath = fs::absolute(path).parent_path();
    fs::create_directories(folderPath);
    const FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folderPath);
    // The draft has one name, so that interrupted writes leave no litter; two copies of the app take turns.
    flock(folder.get(), LOCK_EX);

    const std::string draftPath = path + ".tmp";
    const FileDescriptor draft(open(draftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), path);
    draft.writeAll(bytes);
    draft.sync();
    fs::rename(draftPath, path);
    folder.sync();
}

}  // namespace platform
