#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Owns an open file. Every failure is a std::system_error that carries the file's name.
class FileDescriptor {
public:
    /// Takes the result of `open` or the like, and throws if that failed.
    FileDescriptor(int descriptor, std::string_view name);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return _descriptor; }
    /// Throws, as the file being too large, once more than `limit` bytes have come.
    std::string readAll(std::size_t limit = std::string::npos) const;
    void writeAll(std::string_view bytes) const;
    /// Fills `into` from `offset` on, and throws if the file ends before.
    void readAt(std::int64_t offset, std::span<char> into) const;
    void writeAt(std::int64_t offset, std::string_view bytes) const;
    void sync() const;

private:
    int _descriptor;
    std::string _name;
};

}  // namespace platform
