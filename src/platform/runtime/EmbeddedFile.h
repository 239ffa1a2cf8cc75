#pragma once

#include <span>
#include <string_view>

namespace platform {

/// A file that the build put into a library or module. Its bytes live as long as that code is loaded.
struct EmbeddedFile {
    std::string_view path;
    std::string_view bytes;
};

using EmbeddedFiles = std::span<const EmbeddedFile>;

/// The bytes of the file at `path`. Throws std::out_of_range when there is none.
std::string_view embeddedBytes(EmbeddedFiles files, std::string_view path);

}  // namespace platform
