#pragma once

#include <string>

namespace qvgamewrapper {

/// Lets a copy in the storage directory stand in for one of the app's own files.
class FileStorage {
public:
    static std::string getStorageDirectory();

    /// The path of the stored copy, whose name has "_" for the first slash and the first backslash. Where
    /// there is none, or it would lie outside the storage directory, the name itself.
    static std::string getFilePath(const std::string& name);
};

}  // namespace qvgamewrapper
