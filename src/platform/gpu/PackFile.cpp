#include "platform/gpu/PackFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/runtime/Runtime.h"

namespace platform::gpu {
namespace {

/// The run's file, opened when the first picture is packed.
struct RunPackFile {
    std::shared_ptr<PackFile> file = PackFile::openIn(Runtime::current().options().storageDirectory);
};

}  // namespace

std::shared_ptr<PackFile> PackFile::openIn(const std::string& folder) {
    if (folder.empty()) return nullptr;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system that takes no file without a name: this one loses its name at once.
        std::string path = (std::filesystem::path(folder) / ".pictures-XXXXXX").string();
        descriptor = mkostemp(path.data(), O_CLOEXEC);
        if (descriptor >= 0) unlink(path.c_str());
    }
    if (descriptor < 0) return nullptr;
    return std::make_shared<PackFile>(descriptor);
}

std::shared_ptr<PackFile> PackFile::ofRun() {
    if (!Runtime::isUnderWay()) return nullptr;
    return Runtime::current().facility<RunPackFile>().file;
}

std::optional<std::int64_t> PackFile::write(std::span<const char> bytes) {
    if (getpid() != _owner) return std::nullopt;
    const auto size = static_cast<std::int64_t>(bytes.size());
    const std::int64_t offset = take(size);
    try {
        _file.writeAt(offset, {bytes.data(), bytes.size()});
    } catch (const std::system_error&) {
        // Most often the disk is full. What was written stays in the room until another fills it.
        release(offset, size);
        return std::nullopt;
    }
    return offset;
}

void PackFile::read(std::int64_t offset, std::span<char> into) const {
    _file.readAt(offset, into);
}

// The smallest free room that fits, so that large ones stay for large pictures.
std::int64_t PackFile::take(std::int64_t size) {
    const std::scoped_lock lock(_mutex);
    const auto room = _freeBySize.lower_bound({size, 0});
    if (room == _freeBySize.end()) return std::exchange(_end, _end + size);

    const auto [roomSize, offset] = *room;
    _freeBySize.erase(room);
    _freeAt.erase(offset);
    if (roomSize > size) {
        _freeAt.emplace(offset + size, roomSize - size);
        _freeBySize.emplace(roomSize - size, offset + size);
    }
    return offset;
}

void PackFile::release(std::int64_t offset, std::int64_t size) {
    if (size <= 0 || getpid() != _owner) return;
    const std::scoped_lock lock(_mutex);
    std::int64_t begin = offset;
    std::int64_t end = offset + size;
    const auto drop = [&](std::map<std::int64_t, std::int64_t>::iterator room) {
        _freeBySize.erase({room->second, room->first});
        return _freeAt.erase(room);
    };
    auto after = _freeAt.lower_bound(begin);
    if (after != _freeAt.end() && after->first == end) {
        end += after->second;
        after = drop(after);
    }
    if (after != _freeAt.begin()) {
        const auto before = std::prev(after);
        if (before->first + before->second == begin) {
            begin = before->first;
            drop(before);
        }
    }
    if (end == _end) {
        // The end is never a free room: the file shrinks instead, and gives its blocks back to the disk. One
        // that cannot shrink keeps them until it goes.
        _end = begin;
        [[maybe_unused]] const int result = ftruncate(_file.get(), _end);
        return;
    }
    _freeAt.emplace(begin, end - begin);
    _freeBySize.emplace(end - begin, begin);
}

std::int64_t PackFile::size() const {
    const std::scoped_lock lock(_mutex);
    return _end;
}

}  // namespace platform::gpu
