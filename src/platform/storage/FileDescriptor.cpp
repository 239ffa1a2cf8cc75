/*
 * Owns a file descriptor and reads or writes whole amounts through it, looping where the system
 * moves only part of the bytes. Calls interrupted by a signal are repeated, and other errors are
 * thrown as `std::system_error` bearing the descriptor's name.
 */
#include "platform/storage/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace platform {
namespace {

// The default argument reads `errno` at the point of call, so nothing that may change it can come
// between the failed call and this one.
[[noreturn]] void fail(std::string_view name, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string(name));
}

}  // namespace

FileDescriptor::FileDescriptor(int descriptor, std::string_view name) : _descriptor(descriptor) {
    if (descriptor < 0) fail(name);
    _name = name;
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

// A device or a pipe may never end, so a limit is what keeps such a reader from filling the memory.
std::string FileDescriptor::readAll(std::size_t limit) const {
    std::string bytes;
    std::array<char, 65536> block{};
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, block.data(), block.size()))) {
        if (count < 0) fail(_name);
        bytes.append(block.data(), static_cast<std::size_t>(count));
        // Tested after appending, so `bytes` may pass the limit by up to one block before this
        // throws. Exactly `limit` bytes are still accepted.
        if (bytes.size() > limit) fail(_name, EFBIG);
    }
    return bytes;
}

void FileDescriptor::writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
        if (count < 0) fail(_name);
        // If 4 of 10 bytes were taken, the next round offers the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void FileDescriptor::readAt(std::int64_t offset, std::span<char> into) const {
    while (!into.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pread(_descriptor, into.data(), into.size(), offset));
        // `pread` returns 0 at the end of the file and sets no `errno`, so a range that reaches
        // past the end is reported as `EIO`.
        if (count <= 0) fail(_name, count < 0 ? errno : EIO);
        into = into.subspan(static_cast<std::size_t>(count));
        offset += count;
    }
}

// Leaves the descriptor's own position alone, as `readAt()` does. If it throws midway, the parts
// already written stay in the file.
void FileDescriptor::writeAt(std::int64_t offset, std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pwrite(_descriptor, bytes.data(), bytes.size(), offset));
        if (count < 0) fail(_name);
        bytes.remove_prefix(static_cast<std::size_t>(count));
        offset += count;
    }
}

// Written bytes may still be in the system's cache, so some write errors first show here.
void FileDescriptor::sync() const {
    // EINVAL: this file system has nothing to sync for such a file.
    if (fsync(_descriptor) != 0 && errno != EINVAL) fail(_name);
}

}  // namespace platform
