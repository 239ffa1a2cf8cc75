/*
 * Returns folder paths that are fixed when this is compiled.
 */
#include "support/Folders.h"

namespace support {

std::string appFolder() {
    return APP_DIR;
}

std::string testFolder() {
    return TEST_DIR;
}

std::string sourceFolder() {
    return SOURCE_DIR;
}

}  // namespace support
