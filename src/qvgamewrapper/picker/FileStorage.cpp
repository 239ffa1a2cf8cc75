/*
 * Picks between a stored copy and the app's own file each time a path is asked for.
 */
#include "qvgamewrapper/picker/FileStorage.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"

namespace qvgamewrapper {

std::string FileStorage::getStorageDirectory() {
    return platform::Runtime::current().options().storageDirectory;
}

std::string FileStorage::getFilePath(const std::string& name) {
    std::string flatName = name;
    // find gives the first match only: "games/a/b.module" becomes "games_a/b.module", and the
    // second slash stays.
    for (const char separator : {'/', '\\'}) {
        if (const std::size_t at = flatName.find(separator); at != std::string::npos) flatName[at] = '_';
    }
    const std::string path = platform::storagePath(flatName);
    return platform::isInside(path, getStorageDirectory()) && platform::fileExists(path) ? path : name;
}

}  // namespace qvgamewrapper
