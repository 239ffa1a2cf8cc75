#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime/TemporaryFolder.h"
#include "platform/storage/Files.h"

namespace support {

/// For its lifetime, the only program on the search path is a shell script of that name.
class FakeFileDialogue {
public:
    FakeFileDialogue(const std::string& program, const std::string& script) {
        const std::string path = _folder.path() + "/" + program;
        platform::writeFile(path, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        setenv("PATH", _folder.path().c_str(), 1);
    }
    ~FakeFileDialogue() { setenv("PATH", _searchPath.c_str(), 1); }

private:
    platform::TemporaryFolder _folder;
    std::string _searchPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
};

}  // namespace support
