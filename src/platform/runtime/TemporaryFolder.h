#pragma once

#include <string>

namespace platform {

/// A new, empty folder that is removed, with all in it, at the end of this object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace platform
