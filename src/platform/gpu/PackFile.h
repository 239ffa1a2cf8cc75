#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/storage/FileDescriptor.h"

namespace platform::gpu {

/// A file without a name, where packed pictures wait until they are shown. What it holds lies in the system's
/// cache of files, which the system may write out and drop when memory runs short, as it cannot do with the
/// process's own memory; a picture comes into the process only while it is unpacked. The file goes with the
/// last picture in it, and nothing of it is left behind even when the process dies. A copy of the process
/// made by fork() shares it, but only reads from it: it would otherwise write where the first process keeps
/// pictures, and could cut them off.
class PackFile {
public:
    /// One in `folder`, which it makes if need be, or none if the folder's file system will not take one.
    static std::shared_ptr<PackFile> openIn(const std::string& folder);
    /// The run's file, in its storage folder, or none outside a run or without such a file.
    static std::shared_ptr<PackFile> ofRun();

    explicit PackFile(int descriptor) : _file(descriptor, "the packed pictures") {}

    /// Where the bytes now lie, or none if the file can take no more of them or belongs to another process.
    /// Safe on any thread.
    std::optional<std::int64_t> write(std::span<const char> bytes);
    /// Throws a std::system_error if the system cannot read them back.
    void read(std::int64_t offset, std::span<char> into) const;
    /// Gives the room of bytes that were written to the next ones that fit in it.
    void release(std::int64_t offset, std::int64_t size);

    /// Where the file ends, beyond which nothing is kept.
    std::int64_t size() const;

private:
    std::int64_t take(std::int64_t size);

    FileDescriptor _file;
    pid_t _owner = getpid();
    mutable std::mutex _mutex;
    /// The free rooms inside the file, none touching another, by where they begin and by their size.
    std::map<std::int64_t, std::int64_t> _freeAt;
    std::set<std::pair<std::int64_t, std::int64_t>> _freeBySize;
    std::int64_t _end = 0;
};

}  // namespace platform::gpu
