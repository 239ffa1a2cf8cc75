#include "platform/modules/LoadedCode.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>

#include "platform/runtime/SystemFacts.h"

namespace platform {
namespace {

void requireStretch(std::string_view bytes, std::uint64_t offset, std::uint64_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw std::runtime_error("The module is cut off.");
}

template <class Header>
Header readHeader(std::string_view bytes, std::uint64_t offset) {
    requireStretch(bytes, offset, sizeof(Header));
    Header header;
    std::memcpy(&header, bytes.data() + offset, sizeof header);
    return header;
}

// The system maps what the headers promise without looking at the length, and dies of SIGBUS on a short file.
void requireWhole(std::string_view bytes) {
    const auto file = readHeader<ElfW(Ehdr)>(bytes, 0);
    requireStretch(bytes, file.e_shoff, std::uint64_t{file.e_shnum} * file.e_shentsize);
    for (std::uint64_t i = 0; i < file.e_phnum; ++i) {
        const auto segment = readHeader<ElfW(Phdr)>(bytes, file.e_phoff + i * sizeof(ElfW(Phdr)));
        requireStretch(bytes, segment.p_offset, segment.p_filesz);
    }
}

}  // namespace

LoadedCode::LoadedCode(std::string_view bytes, const char* entryName)
    : _file(memfd_create("module", MFD_CLOEXEC), "module") {
    constexpr const char* kForeign = "The file is no code module of this app.";
    if (!bytes.starts_with(ELFMAG)) throw std::runtime_error(kForeign);
    requireWhole(bytes);
    // Loading runs an object's initialisers, so a foreign one must be turned away before it is loaded.
    if (bytes.find(entryName) == bytes.npos) throw std::runtime_error(kForeign);

    _file.writeAll(bytes);
    _handle = dlopen(("/proc/self/fd/" + std::to_string(_file.get())).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (_handle == nullptr) throw std::runtime_error(dlerror());
    _entry = dlsym(_handle, entryName);
    if (_entry == nullptr) {
        dlclose(_handle);
        throw std::runtime_error(kForeign);
    }
}

LoadedCode::~LoadedCode() {
    dlclose(_handle);
    // What the module made is gone with it.
    returnFreedMemory();
}

}  // namespace platform
