/*
 * Finds an embedded file by comparing whole paths in order, so the first of two equal paths wins.
 */
#include "platform/runtime/EmbeddedFile.h"

#include <stdexcept>
#include <string>

namespace platform {

std::string_view embeddedBytes(EmbeddedFiles files, std::string_view path) {
    for (const EmbeddedFile& file : files) {
        if (file.path == path) return file.bytes;
    }
    throw std::out_of_range("No embedded file '" + std::string(path) + "'.");
}

}  // namespace platform
