#pragma once

#include <string_view>

#include "platform/storage/FileDescriptor.h"

namespace platform {

/// A shared object loaded from bytes, with statics of its own, until this object is destroyed.
class LoadedCode {
public:
    /// Throws std::runtime_error, having run none of it, when the bytes are not a whole shared object that
    /// names `entryName`; also when the system cannot load it.
    LoadedCode(std::string_view bytes, const char* entryName);
    LoadedCode(const LoadedCode&) = delete;
    LoadedCode& operator=(const LoadedCode&) = delete;
    ~LoadedCode();

    void* entry() const { return _entry; }

private:
    // Stays open: the system tells loaded objects apart by path, and this one's path is its descriptor.
    FileDescriptor _file;
    void* _handle = nullptr;
    void* _entry = nullptr;
};

}  // namespace platform
